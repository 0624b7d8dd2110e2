// Items: spawning, pickup and motion.
#pragma once

// Places up to n items around (x, y); an entry of -1 in kinds places nothing.
void items_spawn(int n, double x, double y, const int* kinds);
// Four small power items at the boss's position.
void boss_item_drop();
// Item motion: jump and fall, slow pull, call-in; run inside the late field step.
void items_move();
// One straight step of `speed` pixels from item `index` toward the ship.
void item_pull(int index, double speed);
