// Menu input as every front-end screen reads it: a step counts only on the frame it is pressed.
#pragma once

bool up_pressed();
bool down_pressed();
bool left_pressed();
bool right_pressed();
bool confirm_pressed();
bool cancel_pressed();
bool pause_pressed();

// On the screens beside the game a held direction repeats: after REPEAT_AFTER frames held, once
// every REPEAT_EVERY frames. The screens whose rules are fixed move one step a press.
constexpr int REPEAT_AFTER = 20;
constexpr int REPEAT_EVERY = 4;
// Whether a key or button held for `hold` frames acts on this frame: pressed, or repeating.
bool hold_repeats(int hold);
bool up_repeated();
bool down_repeated();
bool left_repeated();
bool right_repeated();
// Back on the screens beside the game and their menus: X or Escape, or the bound bomb or pause
// button.
bool back_pressed();

// One cursor step: +1 when `next` is pressed, else -1 when `prev` is, else 0. The first wins
// when both are pressed. Requests the select sound on a move.
int cursor_move(bool next, bool prev);
// The cursor rule of the title and options screens: down wins over up, then the cursor wraps
// within n items. Requests the select sound on a move.
void menu_cursor_step(int& cursor, int n);
// Left lowers and right raises `value` by `step` within min..max (left wins when both are
// pressed); true when the value changed.
bool adjust_value(int& value, int step, int min, int max);
// Wraps `cursor` into first..last: past the end goes to the start and before the start to the end.
void wrap_cursor(int& cursor, int first, int last);
