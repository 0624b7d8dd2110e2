#include "player/player.h"
#include "shell/game.h"

void shots_collide() {}
void bullets_collide() {}
