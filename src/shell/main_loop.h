// Start-up, the main loop, scene dispatch, the play-frame sequence and shut-down.
#pragma once

#include <string>

// Window set-up and library start (start-up steps 1 to 8). Returns non-zero when the library
// cannot start; the caller then ends without running the loop.
int game_startup();
// Steps 1 to 10 of one main-loop iteration. Returns false when the loop must end there.
bool main_loop_body();
class ReplayRecorder;

// The first present, then iterations (body and present) until one ends the loop; the recorder,
// when there is one, sees each iteration.
void main_loop(ReplayRecorder* recorder = nullptr);
// The window game's loop: main_loop with every play saved as a replay in `replay_folder` when it
// ends, the play going on when the loop ends too. An empty folder saves nothing.
void main_loop_saving_replays(const std::string& replay_folder);
// Shut-down steps 1 to 4.
void game_shutdown();
// Dispatch on func_state (step 6).
void dispatch_scene();
// The sixteen steps of scene 100.
void play_frame();
