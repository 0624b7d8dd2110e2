#include "boss/boss.h"
#include "shell/game.h"

void boss_step() {}
