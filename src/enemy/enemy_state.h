// The enemy table, the bullet groups and the bullet-kind table.
#pragma once

constexpr int ENEMY_MAX = 30;
constexpr int BULLET_GROUP_MAX = 30;
constexpr int GROUP_BULLET_MAX = 900;
constexpr int BULLET_KIND_COUNT = 4;
constexpr int ENEMY_PATTERN_COUNT = 18;
constexpr int BULLET_PATTERN_COUNT = 26;

struct Enemy {
  int flag;
  int cnt;
  int pattern;
  int dir;  // 0 left, 1 front, 2 right
  int image;
  int hp;
  int spare;
  int item[6];
  int dir_shown;
  int effect_variant;
  double x, y;
  double vx, vy;
  double speed;
  double angle;
  int fire_frame;
  int bullet_pattern;
  int bullet_kind;
  int bullet_color;
  int wait;
};

// One bullet; the boss's bullets use the same record.
struct Bullet {
  int flag;
  int kind;
  int cnt;
  int color;  // image cell, damage class and graze value
  int state;
  int grazed;
  double x, y;
  double angle;
  double speed;
};

struct BulletGroup {
  int flag;  // 0 free, 1 firing, 2 owner gone
  int pattern;
  int cnt;
  int owner;
  Bullet bullet[GROUP_BULLET_MAX];
};

struct BulletKind {
  int width;
  int height;
  int colors;
  double range;  // hit radius
};

struct EnemySideState {
  Enemy enemy[ENEMY_MAX];
  BulletGroup bullet_group[BULLET_GROUP_MAX];
  BulletKind bullet_kind[BULLET_KIND_COUNT];
};
