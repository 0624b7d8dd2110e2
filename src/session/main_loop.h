// Start-up, the main loop around the one iteration (session/iteration.h), and shut-down.
#pragma once

#include <string>

#include "session/iteration.h"

// Window set-up and library start. Returns non-zero when the library cannot start; the caller
// then ends without running the loop.
int game_startup();
// One turn of the loop: what a practice asks for between iterations, then one iteration
// (main_loop_iteration), or while a replay is watched one shown frame of it. Returns false when
// the loop must end there.
bool main_loop_body();
class ReplayRecorder;
class RecordsKeeper;
class PlayResults;

// One turn of the loop: while the results show, one frame of them; else the body, with the
// recorder, the records keeper and the results (when there are) seeing the iteration. False when
// the loop must end there.
bool main_loop_turn(ReplayRecorder* recorder, RecordsKeeper* records, PlayResults* results);
// The first present, then turns (and presents) until one ends the loop; the recorder, the
// records keeper and the results, when there are, see each iteration.
void main_loop(ReplayRecorder* recorder = nullptr, RecordsKeeper* records = nullptr,
               PlayResults* results = nullptr);
// The window game's loop: main_loop with the results after every play, every play saved as a replay
// in `data_folder`/replays when it ends, the play going on when the loop ends too, and the records
// kept in `data_folder`/records.dat. An empty folder saves nothing. True when the loop ended while
// a replay was being watched (the window closed over it).
bool main_loop_saving_plays(const std::string& data_folder);
// Shut-down: images, a short wait, sounds, the library.
void game_shutdown();
