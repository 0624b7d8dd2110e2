// Long random play: drives the real game core with seeded random presses (play, pause, retry,
// return to title, options, game over) on a platform that does nothing, and checks the game's
// invariants after every frame.
#pragma once

#include <cstdint>
#include <string>

struct SoakResult {
  long iterations = 0;
  long games = 0;             // program starts (the title's exit item ends one)
  long scene_frames[7] = {};  // frames seen in: title, menus, play, pause, game over, clear, other
  bool ok = true;
  std::string failure;  // the first broken invariant, with its iteration
};

// Runs `iterations` main-loop iterations in the current working directory.
SoakResult run_soak(uint64_t seed, long iterations);
