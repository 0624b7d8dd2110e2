// The option pages drawn in the system font (Display, Keyboard): a heading, rows of "name  value"
// with the menu bar under the chosen one, a help line, and a word that answers the last change.
#pragma once

#include "frontend/menu_list.h"

// The rows of a text page: `count` rows from `fill`, a name column and a value column, the cursor
// wrapping at the ends.
MenuList text_page_list(int count, ListFill fill);
// Row `i` of a page whose rows start at `top` and lie `spacing` pixels apart; the bar goes under
// it when it is the chosen row. Both words are fitted to their columns.
void draw_text_row(int i, int top, int spacing, bool chosen, const char* name, const char* value);
// The heading at the top and the help line at the bottom of a text page, each fitted to the
// screen.
void draw_text_page_frame(const char* heading, const char* help);
