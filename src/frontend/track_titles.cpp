/*
 * Both functions are empty: calling either one draws nothing.
 */
#include "frontend/track_titles.h"

#include "shell/game.h"

void stage_track_title() {}
void boss_track_title() {}
