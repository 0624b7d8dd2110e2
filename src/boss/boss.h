// Per-frame step of the boss: entry, phases, attacks and the boss's bullets.
#pragma once

void boss_step();
// Starts the next phase; entering is 1 when the boss comes onto the field, 0 between phases.
void boss_begin_phase(int entering);
// One frame of the pause before an attack; opens the attack after 140 frames.
void boss_wait_step();
// The drawn position: the logical one plus a bob that follows global_frame.
void boss_hover();
