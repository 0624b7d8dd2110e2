// Long random play: drives the real game core with seeded random presses (play, practice, pause,
// retry, return to title, options, game over) on a platform that does nothing, checks the game's
// invariants after every frame, and the start of every play it reaches as a replay's start is
// checked.
#pragma once

#include <cstdint>
#include <string>

struct SoakResult {
  long iterations = 0;
  long games = 0;             // program starts (the title's exit item ends one)
  long scene_frames[7] = {};  // frames seen in: title, menus, play, pause, game over, clear, other
  long play_starts = 0;       // plays of the whole game whose replay start was checked
  long practice_starts = 0;   // practice plays whose replay start was checked
  bool ok = true;
  std::string failure;  // the first broken invariant or refused start, with its iteration
};

// Runs `iterations` main-loop iterations in the current working directory.
SoakResult run_soak(uint64_t seed, long iterations);
