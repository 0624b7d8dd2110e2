// Per-frame steps of the enemies and their bullets.
#pragma once

#include <array>

#include "record/enemy_state.h"

void stage_timeline();
void enemy_update();
void bullet_groups_update();

// Empties the enemy table and every bullet group.
void enemies_clear();

// One enemy of a schedule row: where it enters, its movement (Enemy.pattern) and its image set.
struct Spawn {
  double x, y;
  int pattern;
  int image;
};

// One row of the stage's schedule: the frames it matches (first, first + every, ... up to last),
// up to two enemies created in order, and what they share: their bullet pattern
// (BulletGroup.pattern), bullet kind and colour, the frames they wait before leaving, HP and the
// item they drop.
struct ScheduleRow {
  int first, last, every;
  int count;
  Spawn spawn[2];
  int bullet_pattern, bullet_kind, bullet_color, wait, hp, item;
};

// Creates the enemy `spawn` of `row` at rest in the lowest free slot and returns the slot; -1 when
// it is dropped without a word because the table is full or the boss holds the stage. On hard,
// the colour is raised (color_for_difficulty) and HP goes up by 200.
int enemy_enter(const ScheduleRow& row, const Spawn& spawn);

// Movement routines, selected by Enemy.pattern; each takes the enemy's slot index.
using EnemyPattern = void (*)(int slot);
using EnemyPatternTable = std::array<EnemyPattern, ENEMY_PATTERN_COUNT>;
extern const EnemyPatternTable enemy_pattern_table;
