#include "player/player.h"
#include "shell/game.h"

void player_update() {}
void player_move() {}
