#include "player/player.h"
#include "shell/game.h"

void items_collect() {}
