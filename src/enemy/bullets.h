// One bullet's own rules, the same for the enemies' groups and the boss's group.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "enemy/bullet_extents.h"
#include "enemy/field_margin.h"
#include "record/enemy_state.h"

// How far outside the field a bullet may fly before it is gone.
constexpr double BULLET_MARGIN = 50;

inline void free_bullet(Bullet& b) {
  b.flag = 0;
  b.grazed = 0;
}

// The cosine and sine of the angle a bullet slot last flew along. Most bullets keep their angle,
// so flight looks them up instead of working them out every frame; the values are the very ones
// std::cos and std::sin give, so nothing about the flight changes. Not part of the game record:
// any angle not seen before is simply worked out again.
struct BulletHeading {
  uint64_t angle_bits = 0;  // of angle 0.0
  double cos = 1.0;
  double sin = 0.0;
};

// One frame of flight along its angle. False once it is beyond the field's margin, and then the
// slot is free again. `heading` is the slot's own.
inline bool bullet_fly(Bullet& b, BulletHeading& heading) {
  uint64_t bits;
  std::memcpy(&bits, &b.angle, sizeof bits);
  if (bits != heading.angle_bits) {
    heading.angle_bits = bits;
    heading.cos = std::cos(b.angle);
    heading.sin = std::sin(b.angle);
  }
  b.x += heading.cos * b.speed;
  b.y += heading.sin * b.speed;
  b.cnt += 1;
  if (!beyond_field(b.x, b.y, BULLET_MARGIN)) return true;
  free_bullet(b);
  return false;
}

// One frame of flight for a whole bullet table (`table` as bullet_extents.h numbers them):
// `before_flight(b)` runs on each live bullet, which then flies; the table's extent is learnt on
// the way. True while any bullet is still in flight.
template <int N, typename BeforeFlight>
bool fly_bullet_table(int table, Bullet (&bullets)[N], BulletHeading (&headings)[N],
                      BeforeFlight before_flight) {
  const int end = bullet_table_end(table, N);
  int last_taken = -1;
  bool any_live = false;
  for (int k = 0; k < end; ++k) {
    Bullet& b = bullets[k];
    if (b.flag == 0) continue;
    last_taken = k;  // even if it flies off now: the extent only has to be high enough
    if (b.flag < 0) continue;
    before_flight(b);
    if (bullet_fly(b, headings[k])) any_live = true;
  }
  bullet_table_flown(table, last_taken + 1);
  return any_live;
}

// The colour a bullet flies in on the difficulty chosen: hard raises the graded colours by one,
// never past COLOR_HEAVY; the colours from COLOR_DEADLY on stay as they are.
int color_for_difficulty(int color);
