#include "frontend/frontend.h"
#include "shell/game.h"

void options_step() {}
void buttons_step() {}
void volume_step() {}
void pages_step() {}
