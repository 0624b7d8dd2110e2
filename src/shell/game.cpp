#include "shell/game.h"

Game g;
