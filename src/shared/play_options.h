// How a run plays beyond its rules, set by the runner, by the practice or by the replay being
// watched. Kept outside the game record (a replay stores it beside its start record) and cleared
// by start_fresh_program.
#pragma once

#include "shared/practice_part.h"

// The ship takes no damage at all (the runner's --god).
inline bool god_mode = false;

// The practice this play is, if it is one: its pause menu hands Retry and Back to title to the
// practice instead of changing the record, and it ends with its part.
inline PracticeMark practice_play;

// What a practice's pause menu chose in the last iteration; the practice acts on it before the
// next one.
enum class PracticePauseChoice { None, Retry, Leave };
inline PracticePauseChoice practice_pause_choice = PracticePauseChoice::None;
