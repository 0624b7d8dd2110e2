// The player side of the game record, checked next to its fields (player_state.h).
#include "player/effects.h"
#include "record/player_state.h"
#include "record/state_check.h"
#include "shared/assets.h"

namespace {

constexpr int GRAZE_MAX = 600;

void check_ship(const Player& p, StateCheck& c) {
  c.range("player.state", -1, p.state, SHIP_NORMAL, SHIP_RESPAWN_GLIDE);
  c.counter("player.cnt", -1, p.cnt);
  // Picks the rows of the shot table.
  c.range("player.power", -1, p.power, 0, POWER_MAX);
  c.range("player.hp", -1, p.hp, 1, SHIP_HP_HARD);
  c.range("player.bombs", -1, p.bombs, 0, BOMBS_PER_SHIP);
  c.range("player.lives", -1, p.lives, -1, COUNTER_LIMIT);
  c.range("player.invincible", -1, p.invincible, 0, INVINCIBLE_LAST);
  c.range("player.image", -1, p.image, 0, SHIP_CELLS - 1);
  c.range("player.x", -1, p.x, SHIP_X_MIN, SHIP_X_MAX);
  // The respawn glide starts below the field.
  c.range("player.y", -1, p.y, SHIP_Y_MIN, SHIP_RESPAWN_Y);
  c.counter("player.shot_cnt", -1, p.shot_cnt);
  c.range("player.graze", -1, p.graze, 0, GRAZE_MAX);
  c.range("player.extend_done", -1, p.extend_done, 0, 1);
  c.range("player.hp_warned", -1, p.hp_warned, 0, 1);
}

struct BurstNames {
  const char* flag;
  const char* cnt;
  const char* x;
  const char* y;
};

void check_bursts(const BurstNames& name, const Burst (&table)[BURST_MAX], int last,
                  StateCheck& c) {
  for (int i = 0; i < BURST_MAX; ++i) {
    const Burst& b = table[i];
    c.range(name.flag, i, b.flag, 0, 1);
    // The clock picks each spark's picture.
    if (c.live(b.flag))
      c.range(name.cnt, i, b.cnt, 0, last + 1);
    else
      c.any(b.cnt);
    c.finite(name.x, i, b.x);
    c.finite(name.y, i, b.y);
  }
}

}  // namespace

void check_player_side_state(const PlayerSideState& s, StateCheck& c) {
  check_ship(s.player, c);
  c.any(s.bright_level);
  c.range("game_over", -1, s.game_over, 0, 1);
  for (int i = 0; i < PLAYER_SHOT_MAX; ++i) {
    const PlayerShot& shot = s.player_shot[i];
    c.range("player_shot.flag", i, shot.flag, 0, 1);
    c.range("player_shot.power", i, shot.power, 0, POWER_MAX);
    c.counter("player_shot.cnt", i, shot.cnt);
    c.finite("player_shot.x", i, shot.x);
    c.finite("player_shot.y", i, shot.y);
    c.finite("player_shot.angle", i, shot.angle);
    c.finite("player_shot.speed", i, shot.speed, SPEED_LIMIT);
  }
  c.range("bomb_active", -1, s.bomb_active, 0, 1);
  c.counter("bomb_cnt", -1, s.bomb_cnt);
  c.range("shake_active", -1, s.shake_active, 0, 1);
  c.counter("shake_cnt", -1, s.shake_cnt);
  c.counter("shake_duration", -1, s.shake_duration);
  // A random offset up to it becomes an int.
  c.range("shake_amplitude", -1, s.shake_amplitude, 0, COUNTER_LIMIT);
  c.range("shake_dx", -1, s.shake_dx, -COUNTER_LIMIT, COUNTER_LIMIT);
  c.range("shake_dy", -1, s.shake_dy, -COUNTER_LIMIT, COUNTER_LIMIT);
  for (int i = 0; i < ITEM_MAX; ++i) {
    const Item& it = s.item[i];
    c.range("item.flag", i, it.flag, 0, 1);
    // Picks the item's picture and what it gives.
    if (c.live(it.flag))
      c.one_of("item.kind", i, it.kind, {ITEM_SMALL_POWER, ITEM_HP, ITEM_LARGE_POWER});
    else
      c.any(it.kind);
    c.range("item.homing", i, it.homing, 0, 1);
    c.finite("item.vy", i, it.vy);
    c.finite("item.x", i, it.x);
    c.finite("item.y", i, it.y);
    c.finite("item.scale", i, it.scale);
  }
  for (int i = 0; i < EFFECT_MAX; ++i) {
    const Effect& e = s.effect[i];
    c.range("effect.flag", i, e.flag, 0, 1);
    c.counter("effect.cnt", i, e.cnt);
    // Picks how the effect moves and on which layer it is drawn.
    if (c.live(e.flag))
      c.one_of("effect.kind", i, e.kind,
               {EFFECT_ENEMY_SPARK, EFFECT_BOMB, EFFECT_BOSS_SPARK, EFFECT_HIT_SPARK});
    else
      c.any(e.kind);
    c.any(e.image);  // a picture handle: the platform draws nothing for one it does not have
    c.any(e.blend);  // anything but additive or alpha draws unblended
    c.range("effect.alpha", i, e.alpha, -COUNTER_LIMIT, ALPHA_LIMIT);
    c.finite("effect.x", i, e.x);
    c.finite("effect.y", i, e.y);
    c.finite("effect.scale", i, e.scale);
    c.finite("effect.angle", i, e.angle);
  }
  check_bursts({"enemy_burst.flag", "enemy_burst.cnt", "enemy_burst.x", "enemy_burst.y"},
               s.enemy_burst, ENEMY_BURST_LAST, c);
  check_bursts({"boss_burst.flag", "boss_burst.cnt", "boss_burst.x", "boss_burst.y"}, s.boss_burst,
               BOSS_BURST_LAST, c);
  c.counter("hp_gauge_y", -1, s.hp_gauge_y);
}
