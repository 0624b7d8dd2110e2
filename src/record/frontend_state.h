// State of the screens outside play: title, menus, pause, stage clear and track-title overlays.
#pragma once

struct FrontendState {
  int menu_cursor;
  int title_cnt;
  int title_alpha;
  float title_rise;
  int difficulty;  // 0 normal, 1 hard
  int pause_cursor;
  int pause_slide;
  int confirm_open;
  int confirm_cursor;
  int clear_cnt;
  int track_title_shown;
};

class StateCheck;
// Checks this part of the game record against the rules (frontend/frontend_state_check.cpp).
void check_frontend_state(const FrontendState& s, StateCheck& c);
