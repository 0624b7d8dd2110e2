// Per-frame steps of the player side, in the order the play frame calls them.
#pragma once

void player_update();
void player_move();
void player_shot_update();
void bomb_damage();
void shots_collide();
void bullets_collide();
void items_collect();
void effects_step();
void field_late_update();
