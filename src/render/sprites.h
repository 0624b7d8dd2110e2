// The moving things of the play field, each drawn from its table in slot order.
#pragma once

// The boss and its HP gauge.
void graph_boss();
void draw_enemies();
void draw_player_shots();
// The ship and, while slow movement is held, its two turning marks.
void draw_ship();
// Every enemy bullet group in table order, then the boss's bullets.
void draw_bullets();
// The effects whose kind is `layer`.
void draw_effects(int layer);
void draw_items();
