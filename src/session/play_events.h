// What happened in a play frame, judged from the game record before and after it: the same rules
// for the records and for the results after a play.
#pragma once

#include "files/replay_file.h"

// The ship was lost in the frame: it began gliding back in from below the field.
bool ship_lost_in_frame(int ship_state_before);
// The bomb went off in the frame (its clock is 1 in that frame).
bool bomb_went_off();

// The boss phase whose attack is under way, and whether a ship was lost or a bomb went off while
// it was. A phase is captured when its attack ends with the boss's hit points gone and neither
// happened; it timed out when they are left.
class PhaseAttempt {
 public:
  enum Outcome { NONE, CAPTURED, DEFEATED, TIMED_OUT, LEFT };
  struct Step {
    int ended_phase;  // the phase whose attack ended in this iteration, -1 for none
    Outcome outcome;  // ... and how (LEFT: the play ended mid-attack)
    int began_phase;  // the phase whose attack began, -1 for none
  };

  void forget() { *this = PhaseAttempt{}; }
  // After a play frame: a ship lost or a bomb that went off counts against the phase under way.
  void note(bool lost, bool bombed);
  // After each iteration of a play; `over` when the play ended in it, with `why`. A phase that
  // ends in the very iteration the stage is cleared or its practice is over still counts; a play
  // left mid-attack (a retry, the title, the last ship lost) leaves it (LEFT).
  Step step(bool over, ReplayEnd why);

 private:
  int phase_ = -1;
  bool missed_ = false;
  bool bombed_ = false;
};
