// The ship, its shots, the bomb and shake, items and effects.
#pragma once

#include <cstdint>

constexpr int PLAYER_SHOT_MAX = 80;
constexpr int ITEM_MAX = 70;
constexpr int EFFECT_MAX = 30;
constexpr int BURST_MAX = 30;

// Player.state
constexpr int SHIP_NORMAL = 0;
constexpr int SHIP_HIT_WINDOW = 1;  // hit: a bomb in this window still saves the ship
constexpr int SHIP_RESPAWN_GLIDE = 2;

// The HP a fresh ship gets, and the most HP items can give, by difficulty.
constexpr int SHIP_HP_NORMAL = 50;
constexpr int SHIP_HP_HARD = 80;

// The graze count that earns the extra ship, by difficulty.
constexpr int GRAZE_EXTEND_NORMAL = 100;
constexpr int GRAZE_EXTEND_HARD = 500;
// Graze stops counting there: no play holds more.
constexpr int graze_goal_of(int difficulty) {
  return difficulty == 0 ? GRAZE_EXTEND_NORMAL : GRAZE_EXTEND_HARD;
}

// The most power the ship holds; items add no more once it is there.
constexpr int POWER_MAX = 300;
// Power is shown in levels with two decimals: POWER_MAX reads 3.00.
constexpr int POWER_PER_LEVEL = 100;
// The bombs of a fresh ship, at the start and after each death.
constexpr int BOMBS_PER_SHIP = 2;
// Frames of invincibility after a death, counted from the glide back in.
constexpr int INVINCIBLE_LAST = 110;
// Where the ship may move on the field, and the height below the field it glides back in from.
constexpr double SHIP_X_MIN = 10.0, SHIP_X_MAX = 374.0;
constexpr double SHIP_Y_MIN = 5.0, SHIP_Y_MAX = 443.0;
constexpr double SHIP_RESPAWN_Y = 478.0;

// Item.kind
constexpr int ITEM_SMALL_POWER = 0;
constexpr int ITEM_HP = 1;
constexpr int ITEM_LARGE_POWER = 3;

struct Player {
  int state;  // SHIP_*
  int cnt;
  int power;
  int hp;
  int bombs;
  int lives;
  int invincible;
  int image;
  double x, y;
  int shot_cnt;
  int graze;
  int extend_done;
  int hp_warned;
};

struct PlayerShot {
  int flag;
  int power;
  int cnt;
  double x, y;
  double angle;
  double speed;
};

struct Item {
  int flag;
  int kind;  // ITEM_*
  int homing;
  double vy;
  double x, y;
  double scale;
};

struct Effect {
  int flag;
  int cnt;
  int kind;
  int image;
  int blend;  // 1 additive, 2 alpha
  int alpha;
  double x, y;
  double scale;
  double angle;
};

struct Burst {
  int flag;
  int cnt;
  double x, y;
};

struct PlayerSideState {
  Player player;
  uint8_t bright_level;
  int game_over;
  PlayerShot player_shot[PLAYER_SHOT_MAX];
  int bomb_active;
  int bomb_cnt;
  int shake_active;
  int shake_cnt;
  int shake_duration;
  int shake_amplitude;
  int shake_dx, shake_dy;
  Item item[ITEM_MAX];
  Effect effect[EFFECT_MAX];
  Burst enemy_burst[BURST_MAX];
  Burst boss_burst[BURST_MAX];
  int hp_gauge_y;
};

class StateCheck;
// Checks this part of the game record against the rules (player/player_state_check.cpp).
void check_player_side_state(const PlayerSideState& s, StateCheck& c);
