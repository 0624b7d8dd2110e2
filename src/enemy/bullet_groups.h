// Bullet groups.
#pragma once

// Opens a bullet group for the enemy in `slot`.
void enemy_fire(int slot);
