// Menu input as every front-end screen reads it: a step counts only on the frame it is pressed.
#pragma once

bool up_pressed();
bool down_pressed();
bool left_pressed();
bool right_pressed();
bool confirm_pressed();
bool cancel_pressed();
bool pause_pressed();

// The cursor rule of the title and options screens: down wins over up, then the cursor wraps
// within n items. Requests the select sound on a move.
void menu_cursor_step(int& cursor, int n);
// Wraps `cursor` into first..last: past the end goes to the start and before the start to the end.
void wrap_cursor(int& cursor, int first, int last);
