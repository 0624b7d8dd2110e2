/*
 * Joins the configurable pad buttons with fixed keys, so either device alone is enough to trigger
 * an action.
 */
#include "player/player_controls.h"

#include "record/game.h"
#include "shared/input.h"
#include "shared/settings.h"

bool shot_input() {
  return pad_bit_held(config.pad.shot) || g.key_hold[KEY_Z] >= 1;
}

bool bomb_input() {
  return pad_bit_held(config.pad.bomb) || g.key_hold[KEY_X] == 1;
}

bool slow_input() {
  return pad_bit_held(config.pad.slow) || g.key_hold[KEY_LSHIFT] >= 1;
}
