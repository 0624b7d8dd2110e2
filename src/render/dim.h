// A black veil over what lies behind a screen drawn on top of another (pause, practice result,
// a question, a paused replay).
#pragma once

// The screen from (x1, y1) to (x2, y2), right and bottom edges left out, darkened by `level`
// (0 leaves it, 255 is black).
void dim_area(int x1, int y1, int x2, int y2, int level);
void dim_screen(int level);
// The play field alone, leaving the board beside it as it is.
void dim_field(int level);
