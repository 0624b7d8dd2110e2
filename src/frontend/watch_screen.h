// What a watched replay shows over its play: the REPLAY or DEMO mark, and its pause menu over the
// frame it paused on. The watch (session/replay_watch.*) decides; this only draws.
#pragma once

// The pause menu's items, top to bottom.
enum WatchMenuItem { WATCH_RESUME, WATCH_RESTART, WATCH_BACK, WATCH_MENU_ITEMS };

struct WatchMark {
  bool demo;      // the title's demo: DEMO, no speed, no PRACTICE
  int speed;      // 1, 2 or 4
  bool practice;  // a practice's replay: PRACTICE above the mark
  bool differed;  // it stopped where it no longer played as recorded: said below the field
};
void draw_watch_mark(const WatchMark& mark);
// The frame the watch paused on, dimmed, with the menu's items, the cursor bar on `cursor` and
// the keys that act.
void draw_watch_pause_menu(int cursor, bool can_take_over);
