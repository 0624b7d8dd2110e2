#include <cmath>

#include "enemy/bullet_groups.h"
#include "enemy/enemy.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace {

// An enemy leaves once it is more than this far outside the 384 x 448 field.
constexpr double LEFT_LIMIT = -20;
constexpr double RIGHT_LIMIT = 404;
constexpr double TOP_LIMIT = -20;
constexpr double BOTTOM_LIMIT = 468;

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

}  // namespace

const EnemyPattern enemy_pattern_table[ENEMY_PATTERN_COUNT] = {
    pattern_drop_hover_climb,
    pattern_still,
    pattern_still,
    pattern_still,
    pattern_still,
    pattern_dive_left,
    pattern_dive_right,
    pattern_still,
    pattern_still,
    pattern_still,
    pattern_still,
    pattern_cross_right,
    pattern_cross_left,
    pattern_still,
    pattern_still,
    pattern_still,
    pattern_still,
    pattern_still,
};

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
    if (e.x < LEFT_LIMIT || e.x > RIGHT_LIMIT || e.y < TOP_LIMIT || e.y > BOTTOM_LIMIT) e.flag = 0;
    // Firing follows removal on purpose: an enemy that leaves in its firing update still fires.
    if (e.cnt == e.fire_frame) enemy_fire(i);
  }
}
