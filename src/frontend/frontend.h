// Screens outside play.
#pragma once

#include "frontend/menu_list.h"

void title_step();
void difficulty_step();
// The Options menu's items, from the top.
enum OptionsItem {
  OPTIONS_VOLUME,
  OPTIONS_BUTTONS,
  OPTIONS_KEYBOARD,
  OPTIONS_DISPLAY,
  OPTIONS_LANGUAGE,
  OPTIONS_BACK,
  OPTIONS_ITEMS
};
// The difficulty menu's two pictures (Normal and Hard) as a list.
MenuList difficulty_list();
// The difficulty menu (heading, Normal and Hard) with its cursor bar on `cursor`.
void draw_difficulty_menu(int cursor);
// A difficulty's name in the player's language.
const char* difficulty_name(int difficulty);
// Back to the title from a screen beside it: the cursor on Start and the title's cycle from its
// beginning.
void back_to_title();
void options_step();
void buttons_step();
void volume_step();
void pages_step();
void display_step();
// Called as the Keyboard page opens: the keys are read as they are while it is open.
void enter_keyboard_page();
void keyboard_step();
// A play's end that went on to a new play made into one that went to the title, or the other
// way: the record as the pause menu's Yes (or, with `game_over_menu`, the game-over menu) leaves it
// for that choice. `title_cursor` is the title's cursor as the play found it. A stage clear goes
// on as the pause menu does.
void change_play_end(bool retry, bool game_over_menu, int title_cursor);
// Runs after every scene handler: pause and stage-clear checks, scenes 300 and 301.
void after_handler();
