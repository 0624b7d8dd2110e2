// The results shown after every play: how long it lasted, how far it got, what it cost, where each
// ship was lost, the graze and the boss phases captured, with Watch this play, Retry and Title (or
// Back, for a practice). The session fills the log and reads the keys; this only draws.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frontend/menu_list.h"

// Hits kept one by one; a play that loses more ships still counts them all.
constexpr int PLAY_LOG_HITS = 32;

// Where in the play something happened: the stage clock while no boss is on, else the boss phase.
struct PlayPlace {
  int stage_frame;
  int boss_phase;  // -1: no boss on
};

// What one play did, noted each iteration from the game record; a plain record with fixed tables.
struct PlayLog {
  bool practice;
  int difficulty;
  uint32_t frames_played;  // play frames: the pause and the menus over the play left out
  PlayPlace reached;       // where the play stood at its last play frame
  int ships_lost;
  int bombs_used;
  int graze;
  int hits_kept;  // the first PLAY_LOG_HITS of the ships_lost hits
  PlayPlace hits[PLAY_LOG_HITS];
  // Boss phases defeated without losing a ship or bombing while their attack was on (as the
  // records count a capture), bit `phase` for each.
  uint32_t phases_captured;
};

// The screen's choices, top to bottom.
enum ResultsItem { RESULTS_WATCH, RESULTS_RETRY, RESULTS_LEAVE, RESULTS_ITEMS };

struct ResultsView {
  const PlayLog* log;
  int cursor;       // ResultsItem
  bool can_watch;   // the play was recorded and can be watched again
  bool leave_back;  // leaving goes back to the practice menu, not to the title
};

// The play's last picture, darkened, with the log's lines and the choices over it.
void draw_results(const ResultsView& view);
// The choices' step: moves `cursor` and reads confirm (nothing on Watch this play when the play
// was not recorded) and back.
ListInput results_choice_step(const ResultsView& view, int& cursor);
// Where a place is, in the player's language ("Stage 1:23", "Boss phase 3"), into `out`.
void format_play_place(const PlayPlace& place, char* out, size_t size);
