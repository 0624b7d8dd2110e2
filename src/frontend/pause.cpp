#include "frontend/frontend.h"
#include "shell/game.h"

void after_handler() {}
