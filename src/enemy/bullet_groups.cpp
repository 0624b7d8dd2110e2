#include "enemy/enemy.h"
#include "shell/game.h"

void bullet_groups_update() {}
