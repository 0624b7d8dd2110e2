// The boss's own bullet group: placing bullets in fans and rings, and moving them.
#pragma once

// Frees every bullet, lowers the flag and sets the attack clock back to 0.
void boss_group_clear();
// The mark an attack gives the bullets it fires (Bullet.state), for its own later steps.
struct BulletMark {
  int value;
};
// How many bullets one call places.
struct Ways {
  int count;
};

// Places `ways` bullets at (x, y) in a fan around angle, step radians apart, of one kind (KIND_*)
// and colour (COLOR_*), all with `mark`. Always asks for the shot sound, even when nothing could
// be placed.
void boss_fire(double x, double y, double angle, double step, double speed, int kind, int color,
               BulletMark mark, Ways ways);
// One attacking frame of the bullets: the attack time runs down, every live bullet moves, the
// attack clock advances.
void boss_bullets_move();
