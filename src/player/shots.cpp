/*
 * Fires and moves the ship's shots. While the shot input is held, each third frame sends a volley,
 * whose rows in kVolley are chosen by power; releasing it restarts the count. Moving comes before
 * firing, so a new shot stays at its starting offset until the next update.
 */
#include <cmath>

#include "player/player.h"
#include "player/player_controls.h"
#include "record/game.h"
#include "shared/play_field.h"
#include "shared/sound.h"

namespace {

constexpr int VOLLEY_EVERY = 3;  // held frames per volley
constexpr double SHOT_SPEED = 20.0;
constexpr int POWER_WIDE = 100;

struct VolleyShot {
  int power_needed;
  double dx, dy;
  double angle;
  int damage;
};

// Rows are cumulative: a volley fires every shot whose power is reached. The two outer shots at
// full power lean out by a seventeenth of a half turn.
constexpr double STRAIGHT_UP = -PI_HALF;
constexpr double LEAN_LEFT = -PI_HALF - PI / 17;
constexpr double LEAN_RIGHT = -PI_HALF + PI / 17;
// Power 120 fires six shots for 60 damage in all, and power 300 fires eight for 80.
constexpr VolleyShot kVolley[] = {
    {0, -10, -20, STRAIGHT_UP, 20},         {0, +10, -20, STRAIGHT_UP, 20},
    {POWER_WIDE, -10, -20, STRAIGHT_UP, 5}, {POWER_WIDE, +10, -20, STRAIGHT_UP, 5},
    {POWER_WIDE, -20, 0, STRAIGHT_UP, 5},   {POWER_WIDE, +20, 0, STRAIGHT_UP, 5},
    {POWER_MAX, -20, 0, LEAN_LEFT, 10},     {POWER_MAX, +20, 0, LEAN_RIGHT, 10},
};

int free_shot_index() {
  for (int i = 0; i < PLAYER_SHOT_MAX; ++i)
    if (g.player_shot[i].flag == 0) return i;
  return -1;
}

void shot_volley() {
  const Player& p = g.player;
  for (const VolleyShot& row : kVolley) {
    if (p.power < row.power_needed) continue;
    const int i = free_shot_index();
    // With the table full this shot is left out, but the volley sound still plays.
    if (i == -1) continue;
    PlayerShot& s = g.player_shot[i];
    s.flag = 1;
    s.power = row.damage;
    s.cnt = 0;
    s.x = p.x + row.dx;
    s.y = p.y + row.dy;
    s.angle = row.angle;
    s.speed = SHOT_SPEED;
  }
  request_se(SE_PLAYER_SHOT);
}

void shots_move() {
  for (PlayerShot& s : g.player_shot) {
    if (s.flag != 1) continue;
    s.x += std::cos(s.angle) * s.speed;
    s.y += std::sin(s.angle) * s.speed;
    s.cnt += 1;
    const int m = static_cast<int>(s.speed + 5);
    const int n = static_cast<int>(s.speed + 27);
    // At speed 20 the margins are 25 pixels at the sides and 47 at top and bottom; beyond them the
    // slot is freed.
    if (s.x < -m || s.x > FIELD_W + m || s.y < -n || s.y > FIELD_H + n) s.flag = 0;
  }
}

}  // namespace

void player_shot_update() {
  shots_move();
  Player& p = g.player;
  if (shot_input()) {
    p.shot_cnt += 1;
    if (p.shot_cnt % VOLLEY_EVERY == 0) shot_volley();
  } else {
    p.shot_cnt = 0;
  }
}
