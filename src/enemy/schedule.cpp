#include "enemy/enemy.h"
#include "shell/game.h"

void stage_timeline() {}
