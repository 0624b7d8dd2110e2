// The screens the after-handler runs over the frozen picture of the play.
#pragma once

void pause_menu_step();
void game_over_menu_step();
void stage_clear_step();

// x of the cursor bar on the pause and game-over menus: it slides in from the left and stops.
int pause_bar_x(int slide);
