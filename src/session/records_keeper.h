// Counts what happens in play into the records while the main loop runs: it looks at the game
// record before and after each iteration and never changes it, so it cannot change a play.
#pragma once

#include "files/records.h"
#include "session/play_events.h"

class RecordsKeeper {
 public:
  explicit RecordsKeeper(Records& records) : records_(records) {}

  // Phases are counted as practice (and plays and clears not at all) while this is set.
  void set_practice(bool practice) { practice_ = practice; }

  void before_iteration();
  // True when a play ended in this iteration: the records are worth saving now.
  bool after_iteration();
  // after_iteration, then saving the records in records_file when a play ended (when one is set).
  void after_iteration_saving();
  // The program ends: a play still going ends uncleared and the records are saved.
  void loop_ended();

 private:
  void play_started();
  void play_ended(bool cleared);
  void phase_step(bool over, ReplayEnd why);

  Records& records_;
  bool practice_ = false;
  // Before the iteration.
  int scene_before_ = 0;
  int ship_state_before_ = 0;
  // The play under way.
  bool in_play_ = false;
  int difficulty_ = 0;
  bool missed_ = false;
  bool bombed_ = false;
  int best_graze_ = 0;
  PhaseAttempt attempt_;
};
