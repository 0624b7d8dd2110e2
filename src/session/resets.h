// A fresh program, what the game, the runner and the soak start from, and a record kept
// aside put back in place.
#pragma once

#include <cstdint>

struct Game;

// Everything a program keeps beside the platform as a newly started process has it: the game
// record, the settings and the pacing measurement all zero (the settings get their defaults from
// set_defaults once the loading starts), no asset loaded, god mode off, what the screens beside
// the game remember (SideState) as new, no practice or replay watch under way, and the random
// numbers seeded with `seed`. The game, the runner and the soak all start from here.
void start_fresh_program(uint64_t seed);

// Puts a record kept aside back in place as the program goes on (leaving or retrying a practice,
// leaving a watched replay): the clock and the keys and buttons held now stay as they are, so a
// press made on the screen before counts as held, not as a new press on the screen after.
void put_back_record(const Game& kept);
