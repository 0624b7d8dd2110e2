/*
 * Brings enemies onto the field from a fixed timetable. stage_timeline tests every row against
 * g.stage_frame, and each match sends its spawns to enemy_enter, which fills the lowest free slot
 * of g.enemy. That only sets the starting values; enemy_update then moves the enemy by its pattern
 * and opens its bullet group. Each enemy created also draws one random number, so adding or
 * removing a spawn shifts the later draws of a play.
 */
#include <cstring>

#include "enemy/bullets.h"
#include "enemy/enemy.h"
#include "record/game.h"
#include "shared/play_field.h"
#include "shared/random.h"

namespace {

constexpr int HARD_EXTRA_HP = 200;
constexpr int SPARE_START = 100;
// enemy_update counts first and compares afterwards, so the bullet group opens in an enemy's 30th
// update. One that drops at 3 px a frame has come down 90 px by then.
constexpr int FIRE_FRAME = 30;
constexpr int EFFECT_VARIANT_MAX = 4;

// Rows are tested in this order each frame, so within a frame earlier rows take lower slots.
constexpr ScheduleRow kSchedule[] = {
    {100,
     100,
     1,
     2,
     {{364, 80, MOVE_DROP_HOVER_CLIMB, 0}, {52, 80, MOVE_DROP_HOVER_CLIMB, 0}},
     BULLETS_AIMED,
     KIND_ROUND,
     COLOR_LIGHT,
     10,
     150,
     0},
    {110,
     110,
     1,
     2,
     {{364, 130, MOVE_DROP_HOVER_CLIMB, 0}, {52, 130, MOVE_DROP_HOVER_CLIMB, 0}},
     BULLETS_AIMED,
     KIND_ROUND,
     COLOR_LIGHT,
     10,
     150,
     0},
    {120,
     120,
     1,
     2,
     {{364, 180, MOVE_DROP_HOVER_CLIMB, 0}, {52, 180, MOVE_DROP_HOVER_CLIMB, 0}},
     BULLETS_AIMED,
     KIND_ROUND,
     COLOR_LIGHT,
     10,
     150,
     0},
    {130,
     130,
     1,
     2,
     {{364, 230, MOVE_DROP_HOVER_CLIMB, 0}, {52, 230, MOVE_DROP_HOVER_CLIMB, 0}},
     BULLETS_AIMED,
     KIND_ROUND,
     COLOR_LIGHT,
     10,
     150,
     0},
    {140,
     140,
     1,
     2,
     {{364, 280, MOVE_DROP_HOVER_CLIMB, 0}, {52, 280, MOVE_DROP_HOVER_CLIMB, 0}},
     BULLETS_AIMED,
     KIND_ROUND,
     COLOR_LIGHT,
     10,
     150,
     0},
    {400,
     400,
     1,
     2,
     {{82, 0, MOVE_DROP_HOVER_CLIMB, 0}, {334, 0, MOVE_DROP_HOVER_CLIMB, 0}},
     BULLETS_RINGS,
     KIND_ROUND,
     COLOR_MEDIUM,
     120,
     300,
     0},
    {680,
     680,
     1,
     1,
     {{FIELD_CENTER_X, 0, MOVE_DROP_HOVER_CLIMB, 1}},
     BULLETS_RINGS,
     KIND_ROUND,
     COLOR_MEDIUM,
     120,
     500,
     0},
    {500,
     800,
     60,
     2,
     {{22, 100, MOVE_CROSS_RIGHT, 0}, {394, 100, MOVE_CROSS_LEFT, 2}},
     BULLETS_SCATTER_SLOWING,
     KIND_SMALL,
     COLOR_LIGHT,
     120,
     300,
     0},
    {1000,
     1000,
     1,
     2,
     {{82, 0, MOVE_DROP_HOVER_CLIMB, 0}, {334, 0, MOVE_DROP_HOVER_CLIMB, 0}},
     BULLETS_AIMED_FASTER,
     KIND_LARGE,
     COLOR_MEDIUM,
     120,
     550,
     0},
    {1000,
     1300,
     50,
     1,
     {{22, 0, MOVE_DIVE_RIGHT, 0}},
     BULLETS_SCATTER_SLOWING,
     KIND_SMALL,
     COLOR_LIGHT,
     120,
     300,
     0},
    {1450,
     1450,
     1,
     2,
     {{82, 0, MOVE_DROP_HOVER_CLIMB, 0}, {334, 0, MOVE_DROP_HOVER_CLIMB, 0}},
     BULLETS_AIMED_FASTER,
     KIND_LARGE,
     COLOR_MEDIUM,
     120,
     550,
     0},
    {1450,
     1750,
     50,
     1,
     {{394, 0, MOVE_DIVE_LEFT, 0}},
     BULLETS_SCATTER_SLOWING,
     KIND_SMALL,
     COLOR_LIGHT,
     120,
     300,
     0},
    {2000,
     2000,
     1,
     2,
     {{354, 0, MOVE_DROP_HOVER_CLIMB, 2}, {62, 0, MOVE_DROP_HOVER_CLIMB, 2}},
     BULLETS_WEAVING_STREAMS,
     KIND_SMALL,
     COLOR_MEDIUM,
     500,
     200,
     0},
    {2430,
     2610,
     90,
     2,
     {{22, 100, MOVE_CROSS_RIGHT, 2}, {394, 100, MOVE_CROSS_LEFT, 2}},
     BULLETS_WEAVING_STREAMS,
     KIND_SMALL,
     COLOR_MEDIUM,
     500,
     200,
     0},
    {2520,
     2700,
     90,
     2,
     {{22, 100, MOVE_CROSS_RIGHT, 0}, {394, 100, MOVE_CROSS_LEFT, 2}},
     BULLETS_SCATTER_SLOWING,
     KIND_SMALL,
     COLOR_LIGHT,
     120,
     300,
     0},
    {2430,
     2430,
     1,
     1,
     {{FIELD_CENTER_X, 0, MOVE_DROP_HOVER_CLIMB, 1}},
     BULLETS_RINGS,
     KIND_ROUND,
     COLOR_DEADLY,
     120,
     500,
     0},
    {2900,
     2900,
     1,
     1,
     {{FIELD_CENTER_X, -20, MOVE_DROP_HOVER_CLIMB, 2}},
     BULLETS_SPIRAL,
     KIND_ROUND,
     COLOR_MEDIUM,
     1000,
     7000,
     1},
    {2900,
     2900,
     1,
     2,
     {{62, 0, MOVE_DROP_HOVER_CLIMB, 1}, {354, 0, MOVE_DROP_HOVER_CLIMB, 1}},
     BULLETS_WEAVING_STREAMS,
     KIND_RICE,
     COLOR_LIGHT,
     200,
     400,
     0},
};

bool row_matches(const ScheduleRow& row, int frame) {
  // The row with first 500, last 800 and every 60 matches at 500, 560 and so on up to 800, six
  // times in all. The step is a divisor and must not be 0, so rows for a single frame use 1.
  return frame >= row.first && frame <= row.last && (frame - row.first) % row.every == 0;
}

}  // namespace

int enemy_enter(const ScheduleRow& row, const Spawn& spawn) {
  // While the boss is active a spawn is lost, not put off: nothing keeps it for a later frame.
  // Returning here also skips the random draw below.
  if (g.boss_active != 0) return -1;
  int slot = 0;
  while (slot < ENEMY_MAX && g.enemy[slot].flag != 0) ++slot;
  if (slot == ENEMY_MAX) return -1;

  Enemy& e = g.enemy[slot];
  e.flag = 1;
  // The movement routines do their setup while cnt is 0, so a reused slot must start from there.
  e.cnt = 0;
  e.pattern = spawn.pattern;
  e.dir = 1;
  e.image = spawn.image;
  e.hp = row.hp + (g.difficulty == 1 ? HARD_EXTRA_HP : 0);
  // Never read, but the record's bytes are what replays and the state hash keep, so it is still
  // written as it always was.
  e.spare = SPARE_START;
  for (int& code : e.item) code = row.item;
  // Never read either; it must stay all the same, because drawing it takes a number from the
  // play's random generator and every later draw depends on that.
  e.effect_variant = RandomInt(EFFECT_VARIANT_MAX);
  e.x = spawn.x;
  e.y = spawn.y;
  e.speed = 0;
  e.angle = 0;
  // The dives add 1 to vx or take 1 from it instead of setting it, so a speed left by the slot's
  // last enemy would carry over.
  e.vx = 0;
  e.vy = 0;
  e.fire_frame = FIRE_FRAME;
  e.bullet_pattern = row.bullet_pattern;
  e.bullet_kind = row.bullet_kind;
  // Raised once, here; the patterns copy the result into each bullet they place and must not raise
  // it again.
  e.bullet_color = color_for_difficulty(row.bullet_color);
  // For the drop-and-hover movement, 120 means the climb starts at cnt 160, after 40 frames of
  // dropping.
  e.wait = row.wait;
  return slot;
}

void enemies_clear() {
  // A flag of 0 marks a free slot in both tables, so zeroing them frees everything at once,
  // bullets in flight included.
  std::memset(&g.enemy, 0, sizeof g.enemy);
  std::memset(&g.bullet_group, 0, sizeof g.bullet_group);
}

void stage_timeline() {
  for (const ScheduleRow& row : kSchedule) {
    // The loop goes on after a match because rows can share a frame: at 1000 two rows match and
    // ask for three enemies.
    if (!row_matches(row, g.stage_frame)) continue;
    for (int i = 0; i < row.count; ++i) enemy_enter(row, row.spawn[i]);
  }
}
