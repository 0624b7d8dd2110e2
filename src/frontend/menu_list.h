// A menu of rows described as data and drawn one way: words in columns, each fitted to its
// column (never into the next one), or a picture; a cursor bar under the chosen row; rows that
// scroll when there are more than the list shows; grey rows that confirm does nothing on. One
// step moves the cursor (a held direction repeats) and says what the player asked for. The
// screens beside the game are built on it; the screens whose rules are fixed (title, difficulty,
// Options, Volume, Button Config, pause, game over) only draw with its measures.
#pragma once

#include <cstddef>

// The cursor bar is as tall as a title item; a line of words sits this far below its top.
constexpr int BAR_TEXT_DROP = 14;
constexpr int LIST_COLUMNS_MAX = 4;
constexpr size_t LIST_CELL_BYTES = 200;
// A row that shows a picture instead of words.
constexpr int LIST_NO_PICTURE = -1;

struct ListRow {
  char cell[LIST_COLUMNS_MAX][LIST_CELL_BYTES];  // "" for an empty cell
  int picture;  // drawn at the row's place instead of words, or LIST_NO_PICTURE
  bool grey;    // shown greyed; confirm does nothing on it
};

// Words of a column start at `x` and end before `end` (the next column's start or the edge).
struct ListColumn {
  int x;
  int end;
};

enum class ListEnds { Wrap, Stop };

// Fills `row` (cleared before) with the words of row `index`.
using ListFill = void (*)(int index, ListRow& row);

struct MenuList {
  int bar_x;  // the cursor bar's left edge
  int top;    // the words of the first row shown are drawn at this y
  int row_h;
  int shown;  // rows shown at once; a longer list scrolls
  int columns;
  ListColumn column[LIST_COLUMNS_MAX];
  ListEnds ends;
  int count;
  ListFill fill;
};

// What the player asked for on one frame of a list.
struct ListInput {
  bool confirm;  // on a row that is not grey
  bool back;
  int change;           // -1 left, +1 right (a held direction repeats), 0 neither
  bool change_pressed;  // the change is a press, not a repeat: a choice that turns over on it
                        // does not flicker while the direction is held
};

// Moves `cursor` (a held direction repeats; it wraps or stops at the ends as the list says), keeps
// it on screen by moving `top`, and reads confirm, back and left/right. Requests the select sound
// on a move and the confirm sound on confirm and back; a change's sound is the screen's, which
// knows whether the value moved.
ListInput list_step(const MenuList& list, int& cursor, int& top);
// Draws the rows shown from `top`, with the bar under `cursor` (none when it is negative).
void list_draw(const MenuList& list, int cursor, int top);
// The colour of words that cannot be chosen.
unsigned grey_text();
