#include "player/items.h"
#include "player/player.h"
#include "shell/game.h"

void items_collect() {}

void items_spawn(int, double, double, const int*) {}
void boss_item_drop() {}
