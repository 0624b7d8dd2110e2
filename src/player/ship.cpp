/*
 * Drives the ship through its states and moves it. player_update ends the hit window, either by a
 * bomb or by the loss of the ship, then runs the glide back in and the invincibility count.
 * player_move has to follow it in the frame, because it adds the leaning offset to the image that
 * player_update has just set.
 */
#include "player/ship.h"

#include "player/items.h"
#include "player/player.h"
#include "player/player_controls.h"
#include "record/game.h"
#include "shared/input.h"
#include "shared/play_field.h"
#include "shared/settings.h"
#include "shared/sound.h"

namespace {

constexpr uint8_t BRIGHT_DIMMED = 80;
constexpr uint8_t BRIGHT_FULL = 255;

constexpr double SPEED = 4.0;
constexpr double INV_SQRT2 = 0.70710678118654752440;
// About 2.83 on each axis, which keeps the diagonal speed at 4.
constexpr double DIAGONAL = SPEED * INV_SQRT2;
constexpr double SLOW_DIVISOR = 3.0;

constexpr int RESCUE_LAST_CNT = 10;
constexpr double RESPAWN_X = FIELD_CENTER_X;
constexpr double GLIDE_RISE = 1.5;
constexpr int GLIDE_LAST_CNT = 60;
constexpr double GLIDE_STEER_Y = 428.0;  // above this a pad direction ends the glide
constexpr int WARNING_HP = 5;
constexpr int POWER_LOST_ON_DEATH = 100;
constexpr int ANIM_PERIOD = 12;
constexpr int ANIM_FRAMES_PER_CELL = 6;
constexpr int IMAGE_RIGHT = 2;
constexpr int IMAGE_LEFT = 4;

void ship_destroyed() {
  Player& p = g.player;
  const int kinds[2] = {ITEM_LARGE_POWER, ITEM_LARGE_POWER};
  // Must come before the position is reset, so that the items appear where the ship was lost.
  items_spawn(2, p.x, p.y, kinds);
  p.x = RESPAWN_X;
  p.y = SHIP_RESPAWN_Y;
  // Starts the count: player_update advances it only while it is above 0, and clears it once it
  // passes INVINCIBLE_LAST.
  p.invincible += 1;
  p.hp = player_hp_max();
  p.lives -= 1;
  p.power -= POWER_LOST_ON_DEATH;
  if (p.power < 0) p.power = 0;
  p.bombs = BOMBS_PER_SHIP;
  p.hp_warned = 0;
  g.game_over = 0;
  // A ship lost at lives 0 was the last one; only -1 ends the game.
  if (p.lives < 0) {
    stop_music();
    g.game_over = 1;
  }
}

// The glide is ended early by the configured pad directions only, not the arrow keys.
bool pad_direction_held() {
  return pad_bit_held(config.pad.left) || pad_bit_held(config.pad.right) ||
         pad_bit_held(config.pad.up) || pad_bit_held(config.pad.down);
}

bool direction_held(int key, int pad_bit) {
  return g.key_hold[key] >= 1 || pad_bit_held(pad_bit);
}

}  // namespace

int player_hp_max() {
  return g.difficulty == 0 ? SHIP_HP_NORMAL : SHIP_HP_HARD;
}

void player_update() {
  Player& p = g.player;
  if (p.state == SHIP_HIT_WINDOW) {
    g.bright_level = BRIGHT_DIMMED;
    // The bomb itself is fired later this frame by the bomb step, which sees state 0.
    if (bomb_input() && p.bombs > 0) {
      p.state = SHIP_NORMAL;
      g.bright_level = BRIGHT_FULL;
    }
    if (p.cnt > RESCUE_LAST_CNT) {
      p.state = SHIP_RESPAWN_GLIDE;
      p.cnt = 0;
      g.bright_level = BRIGHT_FULL;
      ship_destroyed();
    }
  }
  // Not an else: a ship lost just above takes its first glide step in this same call. Without
  // steering, the glide lasts 62 steps of 1.5, from y 478 up to 385.
  if (p.state == SHIP_RESPAWN_GLIDE) {
    p.y -= GLIDE_RISE;
    if (p.cnt > GLIDE_LAST_CNT) {
      p.state = SHIP_NORMAL;
      p.cnt = 0;
    } else if (p.y < GLIDE_STEER_Y && pad_direction_held()) {
      p.state = SHIP_NORMAL;
      p.cnt = 0;
    }
  }
  if (p.invincible > 0) {
    p.invincible += 1;
    if (p.invincible > INVINCIBLE_LAST) p.invincible = 0;
  }
  if (p.hp <= WARNING_HP && p.hp_warned == 0) {
    request_se(SE_WARNING);
    p.hp_warned = 1;
  }
  p.cnt += 1;
  // Cell 0 for six counts, then cell 1 for six: cnt 13 gives 0 and cnt 19 gives 1.
  p.image = (p.cnt % ANIM_PERIOD) / ANIM_FRAMES_PER_CELL;
}

void player_move() {
  Player& p = g.player;
  if (p.state == SHIP_HIT_WINDOW) return;
  const bool right = direction_held(KEY_RIGHT, PAD_BIT_RIGHT);
  const bool left = direction_held(KEY_LEFT, PAD_BIT_LEFT);
  const bool up = direction_held(KEY_UP, PAD_BIT_UP);
  const bool down = direction_held(KEY_DOWN, PAD_BIT_DOWN);
  double dx = 0, dy = 0;
  if (right || left) {
    const double sign = right ? 1.0 : -1.0;
    // Right makes the image 2 or 3, left 4 or 5. Right wins when both are held, as up wins over
    // down.
    p.image += right ? IMAGE_RIGHT : IMAGE_LEFT;
    if (up) {
      dx = sign * DIAGONAL;
      dy = -DIAGONAL;
    } else if (down) {
      dx = sign * DIAGONAL;
      dy = DIAGONAL;
    } else {
      dx = sign * SPEED;
    }
  } else if (up) {
    dy = -SPEED;
  } else if (down) {
    dy = SPEED;
  }
  if (slow_input()) {
    dx /= SLOW_DIVISOR;
    dy /= SLOW_DIVISOR;
  }
  // Each axis on its own, so a ship against a wall slides along it.
  const double nx = p.x + dx, ny = p.y + dy;
  // A step past the limit is refused whole, not shortened: from x 372 a full step to 376 does
  // nothing, while a slow one to about 373.3 is taken.
  if (nx >= SHIP_X_MIN && nx <= SHIP_X_MAX) p.x = nx;
  if (ny >= SHIP_Y_MIN && ny <= SHIP_Y_MAX) p.y = ny;
}
