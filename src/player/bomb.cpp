#include "player/player.h"
#include "shell/game.h"

void bomb_damage() {}
