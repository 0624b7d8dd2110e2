// A fresh program's state, start-up defaults, the boot-time play initialisation and the play
// reset.
#pragma once

#include <cstdint>

// Everything a program keeps beside the platform as a newly started process has it: the game
// record, the settings and the pacing measurement all zero (the settings get their defaults from
// set_defaults once the loading starts), no asset loaded, god mode off, and the random numbers
// seeded with `seed`. The game, the runner and the soak all start from here.
void start_fresh_program(uint64_t seed);

void set_defaults();
void init_play_data();
void play_reset();
// The ship as a play starts it, with `power`: normal, lives, bombs and full health, no graze.
void ship_full_stock(int power);

struct Game;
class StateCheck;

// Puts a record kept aside back in place as the program goes on (leaving or retrying a practice,
// leaving a watched replay): the clock and the keys and buttons held now stay as they are, so a
// press made on the screen before counts as held, not as a new press on the screen after.
void put_back_record(const Game& kept);

// The constant tables the game keeps in its record (bullet kinds, the boss's entries, last
// phases, phase HP and spell phases) must hold what the boot-time initialisation put there.
void check_constant_tables(const Game& s, StateCheck& c);
