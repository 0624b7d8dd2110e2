// Bullet patterns and their random helper.
#pragma once

#include <array>

#include "enemy/enemy_state.h"

// A random double from -x to x in steps of x / 5000.
double rand_pm(double x);

// Pattern routines, selected by BulletGroup.pattern; each takes the group index.
using BulletPattern = void (*)(int group);
using BulletPatternTable = std::array<BulletPattern, BULLET_PATTERN_COUNT>;
extern const BulletPatternTable bullet_pattern_table;
