// Bullet patterns and their random helper.
#pragma once

#include "enemy/enemy_state.h"

// A random double from -x to x in steps of x / 5000.
double rand_pm(double x);

// Pattern routines, selected by BulletGroup.pattern; each takes the group index.
using BulletPattern = void (*)(int group);
extern const BulletPattern bullet_pattern_table[BULLET_PATTERN_COUNT];
