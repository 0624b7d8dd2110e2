#include "frontend/frontend.h"
#include "shell/game.h"

void title_step() {}
void difficulty_step() {}
