// The ship's controls as play logic reads them: the pad-1 word at the moment of the test, and
// the keyboard's hold counters.
#pragma once

// Shot button held, or Z held.
bool shot_input();
// Bomb button held, or X pressed this very frame.
bool bomb_input();
// Slow button held, or Left Shift held.
bool slow_input();
