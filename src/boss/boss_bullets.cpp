#include "boss/boss_bullets.h"

#include <cstring>

#include "enemy/bullet_extents.h"
#include "enemy/bullets.h"
#include "record/game.h"
#include "shared/sound.h"

namespace {

BulletHeading boss_heading[BOSS_BULLET_MAX];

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

void boss_fire(double x, double y, double angle, double step, double speed, int kind, int color,
               BulletMark mark, Ways ways) {
  const int count = ways.count;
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
    bullet_table_placed(BOSS_BULLET_TABLE, k);
    b.cnt = 0;
    b.kind = kind;
    b.color = color;
    b.state = mark.value;
    b.angle = angle - step * h + step * i;
    b.speed = speed;
  }
  request_se(SE_ENEMY_SHOT);
}

void boss_bullets_move() {
  g.boss_time -= 1;
  // A boss bullet takes the difficulty's colour as it first flies.
  fly_bullet_table(BOSS_BULLET_TABLE, g.boss_group.bullet, boss_heading, [](Bullet& b) {
    if (b.cnt == 0) b.color = color_for_difficulty(b.color);
  });
  g.boss_group.cnt += 1;
}
