#include "player/bomb.h"
#include "player/player.h"
#include "shell/game.h"

void bomb_damage() {}

void shake_start() {}
