#include "player/player.h"
#include "shell/game.h"

void player_shot_update() {}
