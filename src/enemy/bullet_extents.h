// How far into each bullet table live bullets reach during one play frame, so the passes after
// the bullets' flight (bomb, collision, drawing) stop at the last slot that can hold one instead
// of visiting every empty slot of the table. Not part of the game record.
//
// A table's flight learns its extent exactly and a placement raises it; nothing else makes a slot
// live during a play frame. Outside a play frame, and for a table not yet flown in this one,
// every slot is visited: whatever writes the record between frames (a test, a loaded state, the
// start of a replay) is never missed.
#pragma once

#include "record/enemy_state.h"

// The tables: the enemies' bullet groups by index, then the boss's own group.
constexpr int BOSS_BULLET_TABLE = BULLET_GROUP_MAX;
constexpr int BULLET_TABLE_COUNT = BULLET_GROUP_MAX + 1;

// A play frame starts or ends: no table's extent is known.
void bullet_extents_begin_frame();
void bullet_extents_end_frame();

// One past the last slot of `table` that may hold a bullet, or `slots` (all of them) when that
// is not known.
int bullet_table_end(int table, int slots);
// The table's flight has just left every slot from `end` on empty (flag 0).
void bullet_table_flown(int table, int end);
// A bullet was placed in `slot` of `table`.
void bullet_table_placed(int table, int slot);

// The slots of one table that may hold a bullet, for a range-for.
template <typename SlotT>
struct BulletSlots {
  SlotT* first;
  SlotT* last;
  SlotT* begin() const { return first; }
  SlotT* end() const { return last; }
};
template <typename SlotT, int N>
BulletSlots<SlotT> slots_in_reach(SlotT (&slots)[N], int table) {
  return {slots, slots + bullet_table_end(table, N)};
}
