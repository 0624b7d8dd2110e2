// The frontend's part of the game record, checked next to its fields (frontend_state.h). The menu
// cursors are put back inside their menus before they are used, so they only must not overflow.
#include "record/frontend_state.h"
#include "record/state_check.h"

void check_frontend_state(const FrontendState& s, StateCheck& c) {
  c.counter("menu_cursor", -1, s.menu_cursor);
  c.counter("title_cnt", -1, s.title_cnt);
  c.range("title_alpha", -1, s.title_alpha, -COUNTER_LIMIT, ALPHA_LIMIT);
  c.finite("title_rise", -1, s.title_rise);
  // Picks the ship's hit points, the graze target and the enemies' bullets.
  c.range("difficulty", -1, s.difficulty, 0, 1);
  c.counter("pause_cursor", -1, s.pause_cursor);
  c.counter("pause_slide", -1, s.pause_slide);
  c.range("confirm_open", -1, s.confirm_open, 0, 1);
  c.counter("confirm_cursor", -1, s.confirm_cursor);
  c.counter("clear_cnt", -1, s.clear_cnt);
  c.range("track_title_shown", -1, s.track_title_shown, 0, 1);
}
