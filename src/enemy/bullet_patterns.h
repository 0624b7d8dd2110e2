// Bullet patterns.
#pragma once

#include <array>

#include "record/enemy_state.h"

// Pattern routines, selected by BulletGroup.pattern; each takes the group index.
using BulletPattern = void (*)(int group);
using BulletPatternTable = std::array<BulletPattern, BULLET_PATTERN_COUNT>;
extern const BulletPatternTable bullet_pattern_table;
