#include "player/collision.h"
#include "player/player.h"
#include "shell/game.h"

void shots_collide() {}
void bullets_collide() {}

int hit_test(double, double, double, double, double, double, double, double) { return 0; }
void enemy_damaged(int) {}
void player_damage(int) {}
