#include "enemy/bullet_patterns.h"

#include <cmath>

#include "enemy/bullet_extents.h"
#include "enemy/bullet_groups.h"
#include "record/game.h"
#include "shared/random.h"
#include "shared/sound.h"

namespace {

// Where a bullet may go: a free slot of a group whose owner is still there, or -1.
int placement_slot(int group) {
  if (g.bullet_group[group].flag == GROUP_OWNER_GONE) return -1;
  return free_bullet_index(group);
}

// Fills slot k with a bullet at the owner's position, in the owner's kind and colour.
// Bullet.state is left as the slot last held it; patterns that need a state write it.
Bullet& place_at(int group, int k, double angle, double speed) {
  BulletGroup& grp = g.bullet_group[group];
  const Enemy& owner = g.enemy[grp.owner];
  Bullet& b = grp.bullet[k];
  b.flag = 1;
  bullet_table_placed(group, k);
  b.kind = owner.bullet_kind;
  b.color = owner.bullet_color;
  b.x = owner.x;
  b.y = owner.y;
  b.cnt = 0;
  b.angle = angle;
  b.speed = speed;
  return b;
}

// Places one bullet if the placement rule allows it, with the shot sound; null when skipped.
Bullet* place(int group, double angle, double speed) {
  const int k = placement_slot(group);
  if (k < 0) return nullptr;
  request_se(SE_ENEMY_SHOT);
  return &place_at(group, k, angle, speed);
}

bool every(int c, int n, int last) {
  return c >= 0 && c <= last && c % n == 0;
}

void pattern_none(int) {}

// Ten single shots, each aimed at the ship anew.
void pattern_aimed(int group) {
  const int c = g.bullet_group[group].cnt;
  if (every(c, 10, 99)) place(group, aim_at_player(group), 3);
}

// Ten aimed shots, each faster than the one before, so they bunch up along the way.
void pattern_aimed_faster(int group) {
  const int c = g.bullet_group[group].cnt;
  if (every(c, 10, 99)) place(group, aim_at_player(group), 1 + c * 0.05);
}

// Six rings of 30, the first bullet of each aimed at the ship. The sound plays on every volley
// frame, even when nothing can be placed.
void pattern_rings(int group) {
  constexpr int RING = 30;
  const int c = g.bullet_group[group].cnt;
  if (!every(c, 20, 119)) return;
  const double aim = aim_at_player(group);
  for (int i = 0; i < RING; ++i) {
    request_se(SE_ENEMY_SHOT);
    const int k = placement_slot(group);
    if (k >= 0) place_at(group, k, aim + i * turn_in(RING), 4);
  }
}

// Thirty scattered shots that slow down to a crawl.
void pattern_scatter_slowing(int group) {
  constexpr double SLOW_FROM = 1.5;
  constexpr double SLOW_STEP = 0.04;
  BulletGroup& grp = g.bullet_group[group];
  const int c = grp.cnt;
  if (every(c, 10, 299)) {
    const int k = placement_slot(group);
    if (k >= 0) {
      // The angle is drawn before the speed.
      const double angle = aim_at_player(group) + rand_pm(PI_QUARTER);
      const double speed = 4 + rand_pm(2);
      request_se(SE_ENEMY_SHOT);
      place_at(group, k, angle, speed);
    }
  }
  // Every slot, live or not, as the bullets have always been slowed.
  for (Bullet& b : grp.bullet)
    if (b.speed > SLOW_FROM) b.speed -= SLOW_STEP;
}

// Two aimed streams that weave across each other with the group's clock.
void pattern_weaving_streams(int group) {
  constexpr double TURN = 0.01;
  constexpr int WEAVE_FRAMES = 60;  // one weave back and forth
  BulletGroup& grp = g.bullet_group[group];
  const int c = grp.cnt;
  if (every(c, 5, 299)) {
    if (Bullet* b = place(group, aim_at_player(group), 3)) b->state = 0;
    if (Bullet* b = place(group, aim_at_player(group), 3)) b->state = 1;
  }
  const double turn0 = TURN * std::sin(c * turn_in(WEAVE_FRAMES) - PI_HALF);
  const double turn1 = TURN * std::sin(c * turn_in(WEAVE_FRAMES) + PI_HALF);
  for (Bullet& b : grp.bullet) {
    if (b.flag <= 0) continue;
    if (b.state == 0) b.angle += turn0;
    if (b.state == 1) b.angle += turn1;
  }
}

// A three-way spiral that never ends: the group clock itself is the angle, turning one way for
// 300 frames and the other way for the next 300.
void pattern_spiral(int group) {
  constexpr int HALF_TURN_FRAMES = 300;
  const int c = g.bullet_group[group].cnt;
  if (c % 2 != 0) return;
  const double turn = c % (2 * HALF_TURN_FRAMES) < HALF_TURN_FRAMES ? c : -c;
  for (int i = 0; i < 3; ++i) place(group, i * turn_in(3) + turn, 2);
}

// Entries the stage never selects place nothing.
constexpr BulletPatternTable make_bullet_pattern_table() {
  BulletPatternTable table{};
  for (BulletPattern& entry : table) entry = pattern_none;
  table[BULLETS_AIMED] = pattern_aimed;
  table[BULLETS_AIMED_FASTER] = pattern_aimed_faster;
  table[BULLETS_RINGS] = pattern_rings;
  table[BULLETS_SCATTER_SLOWING] = pattern_scatter_slowing;
  table[BULLETS_WEAVING_STREAMS] = pattern_weaving_streams;
  table[BULLETS_SPIRAL] = pattern_spiral;
  return table;
}

}  // namespace

const BulletPatternTable bullet_pattern_table = make_bullet_pattern_table();
