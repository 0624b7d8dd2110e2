#include "boss/boss_bullets.h"

#include <cmath>
#include <cstring>

#include "enemy/field_margin.h"
#include "shell/game.h"
#include "shell/sound.h"

namespace {

// A bullet is gone once it is this far outside the field.
constexpr double BULLET_MARGIN = 50.0;
// Colours from this one up (instant kill, drawn-at-hit) are never raised on hard.
constexpr int COLOR_FIXED = 3;
constexpr int COLOR_RAISED_MAX = 2;

int free_index_from(int from) {
  for (int k = from; k < BOSS_BULLET_MAX; k++) {
    if (g.boss_group.bullet[k].flag == 0) return k;
  }
  return -1;
}

}  // namespace

void boss_group_clear() {
  std::memset(&g.boss_group, 0, sizeof g.boss_group);
}

int boss_free_bullet_index() {
  return free_index_from(0);
}

void boss_fire(double x, double y, double angle, double step, double speed, int kind, int color,
               int state, int count) {
  const int h = count / 2;
  // Nothing is freed during a call, so every slot below the last one taken is still live and the
  // search for the lowest free slot can go on from there. Once the group is full it stays full.
  int from = 0;
  for (int i = 0; i < count; i++) {
    const int k = free_index_from(from);
    if (k == -1) break;
    from = k + 1;
    Bullet& b = g.boss_group.bullet[k];
    b.x = x;
    b.y = y;
    b.flag = 1;
    b.cnt = 0;
    b.kind = kind;
    b.color = color;
    b.state = state;
    b.angle = angle - step * h + step * i;
    b.speed = speed;
  }
  request_se(SE_ENEMY_SHOT);
}

void boss_bullets_move() {
  g.boss_time -= 1;
  for (Bullet& b : g.boss_group.bullet) {
    if (b.flag <= 0) continue;
    if (b.cnt == 0 && b.color < COLOR_FIXED) {
      b.color += g.difficulty;
      if (b.color > COLOR_RAISED_MAX) b.color = COLOR_RAISED_MAX;
    }
    b.x += std::cos(b.angle) * b.speed;
    b.y += std::sin(b.angle) * b.speed;
    b.cnt += 1;
    if (beyond_field(b.x, b.y, BULLET_MARGIN)) {
      b.flag = 0;
      b.grazed = 0;
    }
  }
  g.boss_group.cnt += 1;
}
