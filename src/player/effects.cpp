#include "player/player.h"
#include "shell/game.h"

void effects_step() {}
void field_late_update() {}
