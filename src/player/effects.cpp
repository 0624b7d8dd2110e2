#include "player/effects.h"
#include "player/player.h"
#include "shell/game.h"

void effects_step() {}
void field_late_update() {}

void enemy_burst_start(int) {}
void boss_burst_start() {}
