#include "enemy/enemy.h"
#include "shell/game.h"

void enemy_update() {}
