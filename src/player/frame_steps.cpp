// The player side's two composite steps of the play frame. They run the smaller steps of the
// bomb, the effects and the items in their order, so those files need not call one another.
#include "player/bomb.h"
#include "player/effects.h"
#include "player/items.h"
#include "player/player.h"

void effects_step() {
  shake_update();
  bursts_update();
  effects_update();
  bomb_update();
  player_hit_sparks();
}

void field_late_update() {
  items_move();
  hp_gauge_slide();
}
