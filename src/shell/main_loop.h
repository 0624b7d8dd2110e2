// Start-up, the main loop, scene dispatch, the play-frame sequence and shut-down.
#pragma once

// Window set-up and library start (start-up steps 1 to 8). Returns non-zero when the library
// cannot start; the caller then ends without running the loop.
int game_startup();
// Steps 1 to 10 of one main-loop iteration. Returns false when the loop must end there.
bool main_loop_body();
// The first present, then iterations (body and present) until one ends the loop.
void main_loop();
// Shut-down steps 1 to 4.
void game_shutdown();
// Dispatch on func_state (step 6).
void dispatch_scene();
// The sixteen steps of scene 100.
void play_frame();
