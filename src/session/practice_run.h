// Practice plays, run by the loop: the chosen part's start built by the game's own rules, its end
// noticed between iterations, Retry and leaving. The practice screens only ask for these.
#pragma once

#include "session/resets.h"

struct Game;

// Whether the practice of `part` is over in the game record as it stands, in play or paused: the
// part's phase or appearance has ended, the stage reached the boss, or a ship was lost.
bool practice_part_over(int part);

// How the practice of `part` ended, judged from the game record as the part ended
// (PracticeResult).
int practice_result(int part);

// At the top of each iteration: begins a requested start (the first or a retry), puts the game
// back as it was before practice when asked to leave, or shows the result of a part that is over
// (the last frame still on screen is kept for it).
void practice_between_iterations();

// The part's start: a fresh play on the chosen difficulty; for a start inside the game the stage
// is played from its beginning, untouched by the enemies' bullets and the shot held, with nothing
// drawn or heard, up to the frame the part begins; then the ship gets full lives, bombs and
// health and the chosen power. Leaves the game record at that start, in play.
void practice_build_start();

// The part a practice taken over at this moment of play would be: the boss phase on the field,
// or the stage until the boss comes; NOT_PRACTICE where the record is inside no part (a ship
// being lost, the game over, the stage won).
int practice_part_here();

// Play from here: begins a practice of `part` (practice_part_here) from the game record as it
// stands, a moment of a watched replay; a retry comes back to this very moment, and leaving puts
// `before` back (the screen the watch was opened from).
void practice_take_over(int part, const ProgramAside& before);

// No practice under way, none asked for and nothing kept from before one, as a newly started
// program has it (start_fresh_program).
void practice_run_forget();
