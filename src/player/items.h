// Items: spawning, pickup and motion.
#pragma once

// Places up to n items around (x, y); an entry of -1 in kinds places nothing.
void items_spawn(int n, double x, double y, const int* kinds);
// Four small power items at the boss's position.
void boss_item_drop();
