// Menu input as every front-end screen reads it: a step counts only on the frame it is pressed.
#pragma once

bool up_pressed();
bool down_pressed();
bool left_pressed();
bool right_pressed();
bool confirm_pressed();
bool cancel_pressed();
bool pause_pressed();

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
