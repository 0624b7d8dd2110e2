// Practice plays, run by the loop: the chosen part's start built by the game's own rules, its end
// noticed between iterations, Retry and leaving. The practice screens only ask for these.
#pragma once

// True while a practice play is in play (or paused) and its part is over: the part's phase or
// appearance has ended, the stage reached the boss, or a ship was lost. Judged from the game
// record as the last iteration left it.
bool practice_part_over();

// True when the next iteration puts another record in place of the practice play (a retry, or
// leaving practice): whoever follows the play ends it here.
enum class PracticeReplace { None, Retry, Leave };
PracticeReplace practice_play_replaced();

// At the top of each iteration: begins a requested start (the first or a retry), puts the game
// back as it was before practice when asked to leave, or shows the result of a part that is over
// (the last frame still on screen is kept for it).
void practice_between_iterations();

// The part's start: a fresh play on the chosen difficulty; for a start inside the game the stage
// is played from its beginning, untouched by the enemies' bullets and the shot held, with nothing
// drawn or heard, up to the frame the part begins; then the ship gets full lives, bombs and
// health and the chosen power. Leaves the game record at that start, in play.
void practice_build_start();
