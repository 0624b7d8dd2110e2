#include <cmath>

#include "enemy/bullet_groups.h"
#include "enemy/enemy.h"
#include "enemy/field_margin.h"
#include "platform/platform.h"
#include "record/game.h"

namespace {

constexpr double ENEMY_MARGIN = 20;  // how far outside the field an enemy may stray

constexpr int DIR_LEFT = 0;
constexpr int DIR_RIGHT = 2;

constexpr int DROP_FRAMES = 40;  // pattern 0 drops for this long at 3 px a frame
constexpr double DROP_SPEED = 3;
constexpr double DIVE_SPEED = 2;   // downward part of the diagonal dives
constexpr double CROSS_SPEED = 2;  // the horizontal crossers

void pattern_still(int) {}

// Drops 120 px, hovers for `wait` frames and climbs out.
void pattern_drop_hover_climb(int slot) {
  Enemy& e = g.enemy[slot];
  if (e.cnt == 0) e.vy = DROP_SPEED;
  if (e.cnt == DROP_FRAMES) e.vy = 0;
  if (e.cnt == e.wait + DROP_FRAMES) e.vy = -DROP_SPEED;
}

void pattern_dive_left(int slot) {
  Enemy& e = g.enemy[slot];
  if (e.cnt != 0) return;
  e.dir = DIR_LEFT;
  e.vx -= 1;
  e.vy = DIVE_SPEED;
}

void pattern_dive_right(int slot) {
  Enemy& e = g.enemy[slot];
  if (e.cnt != 0) return;
  e.dir = DIR_RIGHT;
  e.vx += 1;
  e.vy = DIVE_SPEED;
}

void pattern_cross_right(int slot) {
  if (g.enemy[slot].cnt == 0) g.enemy[slot].vx = CROSS_SPEED;
}

void pattern_cross_left(int slot) {
  if (g.enemy[slot].cnt == 0) g.enemy[slot].vx = -CROSS_SPEED;
}

// Entries the stage never selects leave the motion alone.
constexpr EnemyPatternTable make_enemy_pattern_table() {
  EnemyPatternTable table{};
  for (EnemyPattern& entry : table) entry = pattern_still;
  table[MOVE_DROP_HOVER_CLIMB] = pattern_drop_hover_climb;
  table[MOVE_DIVE_LEFT] = pattern_dive_left;
  table[MOVE_DIVE_RIGHT] = pattern_dive_right;
  table[MOVE_CROSS_RIGHT] = pattern_cross_right;
  table[MOVE_CROSS_LEFT] = pattern_cross_left;
  return table;
}

}  // namespace

const EnemyPatternTable enemy_pattern_table = make_enemy_pattern_table();

void enemy_update() {
  for (int i = 0; i < ENEMY_MAX; ++i) {
    Enemy& e = g.enemy[i];
    if (e.flag != 1) continue;
    if (e.pattern < 0 || e.pattern >= ENEMY_PATTERN_COUNT) {
      pf->DebugPrint("enemy[i].patternの%d値が不正です。", e.pattern);
      continue;
    }
    enemy_pattern_table[e.pattern](i);
    e.x += std::cos(e.angle) * e.speed + e.vx;
    e.cnt += 1;
    e.dir_shown = e.dir;
    e.y += std::sin(e.angle) * e.speed + e.vy;
    if (beyond_field(e.x, e.y, ENEMY_MARGIN)) e.flag = 0;
    // Firing follows removal on purpose: an enemy that leaves in its firing update still fires.
    if (e.cnt == e.fire_frame) enemy_fire(i);
  }
}
