// Checks that the game record is in a state the rules can produce: every index inside its
// table, flags at their valid values, counts inside their ranges, no NaN positions. Used by the
// soak driver after every frame.
#pragma once

#include <cstddef>

// Returns true when every invariant holds; otherwise writes the first broken one into `why`.
bool check_game_invariants(char* why, size_t why_size);
