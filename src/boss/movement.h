// The boss's timed moves: from where it is to a target, fastest at the start, at rest on arrival.
#pragma once

// A move to (x, y) lasting 80 frames.
void boss_move_to(double x, double y);
// A move to the home point (the field's centre line, 112) lasting the given number of frames.
void boss_move_to_centre(int frames);
// One frame of the current move.
void boss_move_step();
// Direction from the boss's logical position to the ship, in -pi..pi.
double boss_angle_to_player();
