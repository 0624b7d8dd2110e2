// Start-up, the main loop, scene dispatch, the play-frame sequence and shut-down.
#pragma once

#include <string>

// Window set-up and library start. Returns non-zero when the library cannot start; the caller
// then ends without running the loop.
int game_startup();
// One main-loop iteration, from pumping the window's messages to the frame clock (the order is in
// docs/design.md). Returns false when the loop must end there.
// While a replay is watched, one shown frame of it instead.
bool main_loop_body();
// Steps 2 to 10: the iteration after the window's events.
bool main_loop_iteration();
class ReplayRecorder;
class RecordsKeeper;

// The first present, then iterations (body and present) until one ends the loop; the recorder
// and the records keeper, when there are, see each iteration.
void main_loop(ReplayRecorder* recorder = nullptr, RecordsKeeper* records = nullptr);
// The window game's loop: main_loop with every play saved as a replay in `data_folder`/replays
// when it ends, the play going on when the loop ends too, and the records kept in
// `data_folder`/records.dat. An empty folder saves nothing. True when the loop ended while a
// replay was being watched (the window closed over it).
bool main_loop_saving_plays(const std::string& data_folder);
// Shut-down: images, a short wait, sounds, the library.
void game_shutdown();
// The scene handler of func_state.
void dispatch_scene();
// One play frame (scene 100): the play logic in its fixed order, then drawing and music.
void play_frame();
