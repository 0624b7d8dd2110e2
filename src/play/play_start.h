// How a play starts: the start-up defaults, the boot-time play initialisation, the play
// reset (a new game or a retry), the ship's full stock and the constant tables they fill.
#pragma once

void set_defaults();
void init_play_data();
void play_reset();
// The ship as a play starts it, with `power`: normal, lives, bombs and full health, no graze.
void ship_full_stock(int power);

struct Game;
class StateCheck;

// The constant tables the game keeps in its record (bullet kinds, the boss's entries, last
// phases, phase HP and spell phases) must hold what the boot-time initialisation put there.
void check_constant_tables(const Game& s, StateCheck& c);
