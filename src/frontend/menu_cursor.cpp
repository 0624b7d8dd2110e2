/*
 * Turns the hold counts in g.pad_hold and g.key_hold into menu actions. A count of exactly 1 is a
 * press, while the repeating readers run the count through hold_repeats. The cursor and value
 * helpers are built on the press readers and keep no state: they change only what the caller
 * passes in and, for a cursor move, request a sound.
 */
#include "frontend/menu_cursor.h"

#include "record/game.h"
#include "shared/input.h"
#include "shared/settings.h"
#include "shared/sound.h"

namespace {

// A button bit outside the tracked range (a damaged settings file) never counts as pressed.
bool pad_pressed(int bit) {
  return bit >= 0 && bit < PAD_BITS && g.pad_hold[bit] == 1;
}

bool pressed(int bit, int key) {
  return pad_pressed(bit) || g.key_hold[key] == 1;
}

// The longer of the key's and the button's hold, so that either repeats.
int held(int bit, int key) {
  const int pad = bit >= 0 && bit < PAD_BITS ? g.pad_hold[bit] : 0;
  // The pad's count is used only on a frame where it acts; otherwise the key decides. Pad 10 with
  // key 24 gives 24, which repeats.
  return hold_repeats(pad) ? pad : g.key_hold[key];
}

}  // namespace

bool hold_repeats(int hold) {
  // Acts at 1, 20, 24, 28 and so on. Without the lower bound, 16 would act too, since -4 % 4 is 0.
  return hold == 1 || (hold >= REPEAT_AFTER && (hold - REPEAT_AFTER) % REPEAT_EVERY == 0);
}
bool up_repeated() {
  return hold_repeats(held(config.pad.up, KEY_UP));
}
bool down_repeated() {
  return hold_repeats(held(config.pad.down, KEY_DOWN));
}
bool left_repeated() {
  return hold_repeats(held(config.pad.left, KEY_LEFT));
}
bool right_repeated() {
  return hold_repeats(held(config.pad.right, KEY_RIGHT));
}
bool back_pressed() {
  return cancel_pressed() || pause_pressed();
}

bool up_pressed() {
  return pressed(config.pad.up, KEY_UP);
}
bool down_pressed() {
  return pressed(config.pad.down, KEY_DOWN);
}
bool left_pressed() {
  return pressed(config.pad.left, KEY_LEFT);
}
bool right_pressed() {
  return pressed(config.pad.right, KEY_RIGHT);
}
bool confirm_pressed() {
  return pressed(config.pad.shot, KEY_Z);
}
bool cancel_pressed() {
  return pressed(config.pad.bomb, KEY_X);
}
bool pause_pressed() {
  return pressed(config.pad.pause, KEY_ESCAPE);
}

void wrap_cursor(int& cursor, int first, int last) {
  if (cursor > last) cursor = first;
  if (cursor < first) cursor = last;
}

int cursor_move(bool next, bool prev) {
  const int step = next ? 1 : prev ? -1 : 0;
  if (step != 0) request_se(SE_SELECT);
  return step;
}

void menu_cursor_step(int& cursor, int n) {
  cursor += cursor_move(down_pressed(), up_pressed());
  wrap_cursor(cursor, 0, n - 1);
}

bool adjust_value(int& value, int step, int min, int max) {
  // Needs room for a whole step: 5 with step 10 and min 0 stays 5. When left has no room, a right
  // press on the same frame still counts.
  if (left_pressed() && value >= min + step) {
    value -= step;
    return true;
  }
  if (right_pressed() && value <= max - step) {
    value += step;
    return true;
  }
  return false;
}
