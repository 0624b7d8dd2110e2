/*
 * Runs the enemies' bullet groups. enemy_fire gives an enemy a free group, and each update runs
 * that group's pattern, flies its bullets and advances its clock. Once the owner is gone the
 * patterns place no more bullets, but the group stays taken until its last bullet has left the
 * field.
 */
#include "enemy/bullet_groups.h"

#include <cmath>
#include <cstring>

#include "enemy/bullet_extents.h"
#include "enemy/bullet_patterns.h"
#include "enemy/bullets.h"
#include "enemy/enemy.h"
#include "record/game.h"

namespace {

BulletHeading group_heading[BULLET_GROUP_MAX][GROUP_BULLET_MAX];

bool owner_present(const BulletGroup& grp) {
  return g.enemy[grp.owner].flag == 1;
}

}  // namespace

void enemy_fire(int slot) {
  if (slot < 0 || slot >= ENEMY_MAX) return;
  int n = 0;
  while (n < BULLET_GROUP_MAX && g.bullet_group[n].flag != GROUP_FREE) ++n;
  if (n == BULLET_GROUP_MAX) return;  // no room: this enemy never fires
  BulletGroup& grp = g.bullet_group[n];
  // Also clears each bullet's state, which a pattern may leave as the slot last held it.
  std::memset(&grp, 0, sizeof grp);
  grp.flag = GROUP_FIRING;
  grp.pattern = g.enemy[slot].bullet_pattern;
  grp.owner = slot;
  grp.cnt = 0;
}

void bullet_groups_update() {
  for (int n = 0; n < BULLET_GROUP_MAX; ++n) {
    BulletGroup& grp = g.bullet_group[n];
    if (grp.flag == GROUP_FREE) continue;
    // A group with a pattern outside the table stands frozen and is never retired.
    if (grp.pattern < 0 || grp.pattern >= BULLET_PATTERN_COUNT) continue;
    bullet_pattern_table[grp.pattern](n);
    bullet_group_move(n);
    grp.cnt += 1;
  }
}

void bullet_group_move(int group) {
  BulletGroup& grp = g.bullet_group[group];
  // Checked after the pattern has run, so a group whose enemy left in its firing frame can still
  // place its first volley.
  if (!owner_present(grp)) grp.flag = GROUP_OWNER_GONE;
  const bool any_live = fly_bullet_table(group, grp.bullet, group_heading[group], [](Bullet&) {});
  if (!any_live && !owner_present(grp)) grp.flag = GROUP_FREE;
}

int free_bullet_index(int group) {
  const Bullet* bullet = g.bullet_group[group].bullet;
  for (int k = 0; k < GROUP_BULLET_MAX; ++k)
    if (bullet[k].flag == 0) return k;
  return -1;
}

double aim_at_player(int group) {
  const Enemy& owner = g.enemy[g.bullet_group[group].owner];
  return std::atan2(g.player.y - owner.y, g.player.x - owner.x);
}
