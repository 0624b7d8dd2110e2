// Bullet groups.
#pragma once

// Opens a bullet group for the enemy in `slot`.
void enemy_fire(int slot);
// Moves every live bullet of group `group` and retires the group once its owner and all its
// bullets are gone.
void bullet_group_move(int group);
// The lowest free bullet slot of `group`, or -1 when all are live.
int free_bullet_index(int group);
// The angle from the group's owner (in use or not) to the player's ship.
double aim_at_player(int group);
