// The enemy table, the bullet groups and the bullet-kind table.
#pragma once

constexpr int ENEMY_MAX = 30;
constexpr int BULLET_GROUP_MAX = 30;
constexpr int GROUP_BULLET_MAX = 900;
constexpr int BULLET_KIND_COUNT = 4;
// The items an enemy leaves.
constexpr int ENEMY_ITEMS = 6;
constexpr int ENEMY_PATTERN_COUNT = 18;
constexpr int BULLET_PATTERN_COUNT = 26;

// Enemy.pattern: the movement routines of enemy_pattern_table; any other index keeps still.
enum EnemyMovement {
  MOVE_DROP_HOVER_CLIMB = 0,
  MOVE_DIVE_LEFT = 5,
  MOVE_DIVE_RIGHT = 6,
  MOVE_CROSS_RIGHT = 11,
  MOVE_CROSS_LEFT = 12,
};

// BulletGroup.pattern: the routines of bullet_pattern_table; any other index places nothing.
enum BulletPatternId {
  BULLETS_AIMED = 1,
  BULLETS_AIMED_FASTER = 3,
  BULLETS_RINGS = 4,
  BULLETS_SCATTER_SLOWING = 11,
  BULLETS_WEAVING_STREAMS = 12,
  BULLETS_SPIRAL = 13,
};

// BulletGroup.flag
constexpr int GROUP_FREE = 0;
constexpr int GROUP_FIRING = 1;
constexpr int GROUP_OWNER_GONE = 2;  // its bullets fly on; it is freed once they are gone

struct Enemy {
  int flag;
  int cnt;
  int pattern;
  int dir;  // 0 left, 1 front, 2 right
  int image;
  int hp;
  int spare;  // never read; kept with its value for the record's bytes (see enemy_enter)
  int item[ENEMY_ITEMS];  // what it leaves when shot down (-1 nothing)
  int dir_shown;
  int effect_variant;  // never read; its random draw must stay (see enemy_enter)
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

// Bullet.kind: rows of the bullet-kind table.
constexpr int KIND_LARGE = 0;
constexpr int KIND_ROUND = 1;
constexpr int KIND_RICE = 2;
constexpr int KIND_SMALL = 3;

// Bullet.color: the picture's colour cell, and what a hit does to the ship.
constexpr int COLOR_LIGHT = 0;   // takes 1 HP
constexpr int COLOR_MEDIUM = 1;  // takes 3 HP
constexpr int COLOR_HEAVY = 2;   // takes 5 HP; a graze counts 1
constexpr int COLOR_DEADLY = 3;  // opens the hit window at once; a graze counts 2
constexpr int COLOR_RANDOM = 4;  // one of the four above, drawn at the hit

// One bullet; the boss's bullets use the same record.
struct Bullet {
  int flag;
  int kind;
  int cnt;
  int color;  // COLOR_*
  int state;  // a mark the pattern or attack that fired it reads in its later steps
  int grazed;
  double x, y;
  double angle;
  double speed;
};

class StateCheck;
// Checks one bullet's fields (enemy/enemy_state_check.cpp); the boss's bullets are checked so too.
void check_bullet(const Bullet& b, int index, StateCheck& c);

struct BulletGroup {
  int flag;  // GROUP_*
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

// Checks this part of the game record against the rules (enemy/enemy_state_check.cpp).
void check_enemy_side_state(const EnemySideState& s, StateCheck& c);
