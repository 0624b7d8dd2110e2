#include <cstring>

#include "enemy/bullets.h"
#include "enemy/enemy.h"
#include "shell/game.h"
#include "shell/random.h"

namespace {

constexpr int HARD_EXTRA_HP = 200;
constexpr int SPARE_START = 100;
constexpr int FIRE_FRAME = 30;
constexpr int EFFECT_VARIANT_MAX = 4;

struct Spawn {
  double x, y;
  int pattern;
  int image;
};

// One row of the stage's schedule: the frames it matches (first, first + every, ... up to last),
// up to two enemies created in order, and what they share.
struct ScheduleRow {
  int first, last, every;
  int count;
  Spawn spawn[2];
  int bullet_pattern, bullet_kind, bullet_color, wait, hp, item;
};

// Rows are tested in this order each frame, so within a frame earlier rows take lower slots.
constexpr ScheduleRow kSchedule[] = {
    {100, 100, 1, 2, {{364, 80, 0, 0}, {52, 80, 0, 0}}, 1, 1, 0, 10, 150, 0},
    {110, 110, 1, 2, {{364, 130, 0, 0}, {52, 130, 0, 0}}, 1, 1, 0, 10, 150, 0},
    {120, 120, 1, 2, {{364, 180, 0, 0}, {52, 180, 0, 0}}, 1, 1, 0, 10, 150, 0},
    {130, 130, 1, 2, {{364, 230, 0, 0}, {52, 230, 0, 0}}, 1, 1, 0, 10, 150, 0},
    {140, 140, 1, 2, {{364, 280, 0, 0}, {52, 280, 0, 0}}, 1, 1, 0, 10, 150, 0},
    {400, 400, 1, 2, {{82, 0, 0, 0}, {334, 0, 0, 0}}, 4, 1, 1, 120, 300, 0},
    {680, 680, 1, 1, {{192, 0, 0, 1}}, 4, 1, 1, 120, 500, 0},
    {500, 800, 60, 2, {{22, 100, 11, 0}, {394, 100, 12, 2}}, 11, 3, 0, 120, 300, 0},
    {1000, 1000, 1, 2, {{82, 0, 0, 0}, {334, 0, 0, 0}}, 3, 0, 1, 120, 550, 0},
    {1000, 1300, 50, 1, {{22, 0, 6, 0}}, 11, 3, 0, 120, 300, 0},
    {1450, 1450, 1, 2, {{82, 0, 0, 0}, {334, 0, 0, 0}}, 3, 0, 1, 120, 550, 0},
    {1450, 1750, 50, 1, {{394, 0, 5, 0}}, 11, 3, 0, 120, 300, 0},
    {2000, 2000, 1, 2, {{354, 0, 0, 2}, {62, 0, 0, 2}}, 12, 3, 1, 500, 200, 0},
    {2430, 2610, 90, 2, {{22, 100, 11, 2}, {394, 100, 12, 2}}, 12, 3, 1, 500, 200, 0},
    {2520, 2700, 90, 2, {{22, 100, 11, 0}, {394, 100, 12, 2}}, 11, 3, 0, 120, 300, 0},
    {2430, 2430, 1, 1, {{192, 0, 0, 1}}, 4, 1, 3, 120, 500, 0},
    {2900, 2900, 1, 1, {{192, -20, 0, 2}}, 13, 1, 1, 1000, 7000, 1},
    {2900, 2900, 1, 2, {{62, 0, 0, 1}, {354, 0, 0, 1}}, 12, 2, 0, 200, 400, 0},
};

bool row_matches(const ScheduleRow& row, int frame) {
  return frame >= row.first && frame <= row.last && (frame - row.first) % row.every == 0;
}

}  // namespace

void enemy_enter(double x, double y, double speed, double angle, double vx, double vy, int pattern,
                 int image, int bullet_pattern, int bullet_kind, int bullet_color, int wait, int hp,
                 int item) {
  if (g.boss_active != 0) return;
  bullet_color = color_for_difficulty(bullet_color);
  if (g.difficulty == 1) hp += HARD_EXTRA_HP;
  int slot = 0;
  while (slot < ENEMY_MAX && g.enemy[slot].flag != 0) ++slot;
  if (slot == ENEMY_MAX) return;

  Enemy& e = g.enemy[slot];
  e.flag = 1;
  e.cnt = 0;
  e.pattern = pattern;
  e.dir = 1;
  e.image = image;
  e.hp = hp;
  e.spare = SPARE_START;
  for (int& code : e.item) code = item;
  e.effect_variant = RandomInt(EFFECT_VARIANT_MAX);
  e.x = x;
  e.y = y;
  e.speed = speed;
  e.angle = angle;
  e.vx = vx;
  e.vy = vy;
  e.fire_frame = FIRE_FRAME;
  e.bullet_pattern = bullet_pattern;
  e.bullet_kind = bullet_kind;
  e.bullet_color = bullet_color;
  e.wait = wait;
}

void enemies_clear() {
  std::memset(&g.enemy, 0, sizeof g.enemy);
  std::memset(&g.bullet_group, 0, sizeof g.bullet_group);
}

void stage_timeline() {
  for (const ScheduleRow& row : kSchedule) {
    if (!row_matches(row, g.stage_frame)) continue;
    for (int i = 0; i < row.count; ++i) {
      const Spawn& s = row.spawn[i];
      enemy_enter(s.x, s.y, 0, 0, 0, 0, s.pattern, s.image, row.bullet_pattern, row.bullet_kind,
                  row.bullet_color, row.wait, row.hp, row.item);
    }
  }
}
