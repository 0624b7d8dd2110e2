// The boss's own bullet group: placing bullets in fans and rings, and moving them.
#pragma once

// Frees every bullet, lowers the flag and sets the attack clock back to 0.
void boss_group_clear();
// Places count bullets at (x, y) in a fan around angle, step radians apart. Always asks for the
// shot sound, even when nothing could be placed.
void boss_fire(double x, double y, double angle, double step, double speed, int kind, int color,
               int state, int count);
// The lowest free slot, or -1 when all are live.
int boss_free_bullet_index();
// One attacking frame of the bullets: the attack time runs down, every live bullet moves, the
// attack clock advances.
void boss_bullets_move();
