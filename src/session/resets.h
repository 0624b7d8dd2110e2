// A fresh program, what the game, the runner and the soak start from, and what a practice or a
// watched replay puts aside put back in place.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"
#include "record/game.h"
#include "shared/pacing.h"
#include "shared/play_options.h"
#include "shared/settings.h"

// Everything a program keeps beside the platform as a newly started process has it: the game
// record, the settings and the pacing measurement all zero (the settings get their defaults from
// set_defaults once the loading starts), no asset loaded, god mode off, what the screens beside
// the game remember (SideState) as new, no practice or replay watch under way, and the random
// numbers seeded with `seed`. The game, the runner and the soak all start from here.
void start_fresh_program(uint64_t seed);

// The program's clock and the keys and buttons held now: they go on when a record kept aside is
// put back, so a press made on the screen before counts as held, not as a new press on the screen
// after.
struct ProgramNow {
  int global_frame;
  int key_hold[KEY_COUNT];
  int pad_hold[PAD_BITS];
};
ProgramNow program_now();
void keep_program_now(const ProgramNow& now);

// What a practice or a replay's start puts in place of the program's own: the record, the
// settings, god mode, the practice marks and the pacing.
struct ProgramAside {
  Game game;
  ConfigData config;
  bool god_mode;
  PracticeMark practice_play;
  PracticePauseChoice practice_pause_choice;
  Pacing pacing;
};
void put_program_aside(ProgramAside& kept);
// Puts back what was kept, the volumes applied when they differ. A check that ran nothing between
// (THE_SAME) gets everything back as it was; a program that went on (GOES_ON: leaving or retrying
// a practice, leaving a watched replay) keeps its ProgramNow and its pacing.
enum class PutBack { THE_SAME, GOES_ON };
void put_program_back(const ProgramAside& kept, PutBack how);
