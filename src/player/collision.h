// Collision, damage and graze.
#pragma once

// The game's one circle test. Object 1 at (x1, y1), radius r1, moved this frame by `speed`
// along `angle`; object 2 at (x2, y2), radius r2, stands still. Returns 1 on contact, else 0.
int hit_test(double x1, double y1, double x2, double y2, double r1, double r2, double speed,
             double angle);
// After an enemy's HP was lowered: hit sound, and its death once its HP is below 0.
void enemy_damaged(int enemy_index);
// The graze count that earns the extra ship on the difficulty chosen.
int graze_goal();
// Applies a bullet's damage class to the ship.
void player_damage(int damage_class);
