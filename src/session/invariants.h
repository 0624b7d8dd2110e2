// Checks that the game record is in a state the rules can produce: every index inside its table,
// every routine picked from its table, flags at their valid values, counts inside their ranges, no
// NaN positions. Used by the soak driver after every frame, and on a replay's start state before
// it is played.
#pragma once

#include <cstddef>

struct Game;
class StateCheck;

// The whole record, each part by the subsystem that owns it (see record/state_check.h).
void check_game_state(const Game& s, StateCheck& c);

// The game record and the settings in force; returns true when every check holds, otherwise
// writes the first broken one into `why` ("enemy_burst[0].cnt is -2000000000, not 0 to 17").
bool check_game_invariants(char* why, size_t why_size);
