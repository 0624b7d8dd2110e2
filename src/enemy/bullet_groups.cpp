#include "enemy/bullet_groups.h"
#include "enemy/enemy.h"
#include "shell/game.h"

void bullet_groups_update() {}

void enemy_fire(int) {}
