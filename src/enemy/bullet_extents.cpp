/*
 * Keeps, for each bullet table, one past the highest slot that may be taken: a flight records it,
 * later placements raise it, and both ends of a frame forget it.
 */
#include "enemy/bullet_extents.h"

#include <algorithm>

namespace {

struct Extent {
  bool known;  // false until the table's flight in the open frame
  int end;
};

bool frame_open = false;
Extent extent[BULLET_TABLE_COUNT];

void forget_all() {
  for (Extent& e : extent) e.known = false;
}

}  // namespace

void bullet_extents_begin_frame() {
  forget_all();
  frame_open = true;
}

void bullet_extents_end_frame() {
  forget_all();
  frame_open = false;
}

int bullet_table_end(int table, int slots) {
  const Extent& e = extent[table];
  return e.known ? std::min(e.end, slots) : slots;
}

void bullet_table_flown(int table, int end) {
  if (frame_open) extent[table] = Extent{true, std::max(end, 0)};
}

void bullet_table_placed(int table, int slot) {
  Extent& e = extent[table];
  // With end at 5, a bullet placed in slot 7 raises it to 8.
  if (e.known && slot >= e.end) e.end = slot + 1;
}
