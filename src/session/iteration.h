// The one iteration of the game: the scene handlers, the play frame in its fixed order, and
// main_loop_iteration, which the loop, a practice's way to its start and a watched replay (the
// demo too) all run.
#pragma once

// One play frame (scene 100): the play logic in its fixed order, then drawing and music.
void play_frame();
// The scene handler of func_state.
void dispatch_scene();
// One iteration, from the frame's wait to the frame clock (the order is in docs/design.md).
// Returns false when the loop must end there.
bool main_loop_iteration();
