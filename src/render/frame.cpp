#include "render/render.h"
#include "shell/game.h"

void draw_play_frame() {}
