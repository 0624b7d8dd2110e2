// Per-frame steps of the enemies and their bullets.
#pragma once

#include <array>

#include "enemy/enemy_state.h"

void stage_timeline();
void enemy_update();
void bullet_groups_update();

// Empties the enemy table and every bullet group.
void enemies_clear();

// Creates an enemy in the lowest free slot. Dropped without a word when the table is full or the
// boss holds the stage. On hard, the colour is raised (color_for_difficulty) and HP goes up by
// 200.
void enemy_enter(double x, double y, double speed, double angle, double vx, double vy, int pattern,
                 int image, int bullet_pattern, int bullet_kind, int bullet_color, int wait, int hp,
                 int item);

// Movement routines, selected by Enemy.pattern; each takes the enemy's slot index.
using EnemyPattern = void (*)(int slot);
using EnemyPatternTable = std::array<EnemyPattern, ENEMY_PATTERN_COUNT>;
extern const EnemyPatternTable enemy_pattern_table;
