// One bullet's own rules, the same for the enemies' groups and the boss's group.
#pragma once

#include <cmath>

#include "enemy/enemy_state.h"
#include "enemy/field_margin.h"

// How far outside the field a bullet may fly before it is gone.
constexpr double BULLET_MARGIN = 50;

inline void free_bullet(Bullet& b) {
  b.flag = 0;
  b.grazed = 0;
}

// One frame of flight along its angle. False once it is beyond the field's margin, and then the
// slot is free again.
inline bool bullet_fly(Bullet& b) {
  b.x += std::cos(b.angle) * b.speed;
  b.y += std::sin(b.angle) * b.speed;
  b.cnt += 1;
  if (!beyond_field(b.x, b.y, BULLET_MARGIN)) return true;
  free_bullet(b);
  return false;
}

// The colour a bullet flies in on the difficulty chosen: hard raises the graded colours by one,
// never past COLOR_HEAVY; the colours from COLOR_DEADLY on stay as they are.
int color_for_difficulty(int color);
