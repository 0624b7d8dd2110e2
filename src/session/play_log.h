// The log of the play under way, for the results after it: filled after each iteration from the
// game record, which it only reads. Fixed tables: nothing is allocated while a play goes on.
#pragma once

#include "frontend/results_screen.h"
#include "session/play_events.h"

class PlayLogger {
 public:
  void before_iteration();
  // After each iteration that ran. Returns true in the iteration the play ended in (the way
  // the replays see it: game over, stage clear, a retry, the title, a practice's end).
  bool after_iteration();

  bool in_play() const { return in_play_; }
  const PlayLog& log() const { return log_; }

 private:
  void start();

  PlayLog log_{};
  PhaseAttempt attempt_;
  bool in_play_ = false;
  int scene_before_ = 0;
  int ship_state_before_ = 0;
};
