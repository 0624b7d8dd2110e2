/*
 * Tests the game record and the settings against their allowed ranges and reports the first value
 * that breaks one. One Checker, wrapped around the caller's buffer, is handed through the check
 * functions and collects the result. The shell fields are tested first and in every scene, while
 * the play records wait until the boot scenes are over. The checks only read the game, so running
 * them does not alter a play.
 */
#include "shell/invariants.h"

#include <cmath>
#include <cstdio>

#include "shell/game.h"
#include "shell/scenes.h"
#include "shell/settings.h"

namespace {

// Positions stay far inside this box whatever moves them; anything outside is a runaway value.
constexpr double POSITION_LIMIT = 1.0e6;

// Carries the result through all checks. ok only ever goes from true to false, and the caller's
// buffer is written only on a failure.
struct Checker {
  char* why;
  size_t size;
  bool ok = true;

  void fail(const char* what, int index, double value) {
    // Later checks still run after a failure, but this keeps them from replacing the first
    // message.
    if (!ok) return;
    ok = false;
    // 17 significant digits are enough to tell any two doubles apart. A player hp of 0 gives
    // "player hp [0] = 0".
    snprintf(why, size, "%s [%d] = %.17g", what, index, value);
  }
  void range(const char* what, int index, double value, double lo, double hi) {
    // Written as a negated test so that NaN fails too: its comparisons are all false, and value <
    // lo || value > hi would let it pass.
    if (!(value >= lo && value <= hi)) fail(what, index, value);
  }
  void finite(const char* what, int index, double value) {
    if (!std::isfinite(value) || std::fabs(value) > POSITION_LIMIT) fail(what, index, value);
  }
};

// A new scene has to be added to this list as well, or check_shell reports func_state as broken
// while it runs.
bool is_scene(int code) {
  const int scenes[] = {SCENE_LOAD_START, SCENE_DEFAULTS,   SCENE_INIT_PLAY, SCENE_LOADING,
                        SCENE_TITLE,      SCENE_DIFFICULTY, SCENE_OPTIONS,   SCENE_BUTTONS,
                        SCENE_VOLUME,     SCENE_PAGES,      SCENE_PLAY,      SCENE_PAUSE,
                        SCENE_STAGE_CLEAR};
  for (int scene : scenes)
    if (scene == code) return true;
  return false;
}

void check_bullet(Checker& c, const char* what, int index, const Bullet& b) {
  // A free slot may hold leftovers of an earlier bullet, so its other fields are not looked at. A
  // flag that is neither 0 nor 1 gets past this line and is reported below.
  if (b.flag == 0) return;
  c.range(what, index, b.flag, 0, 1);
  c.range("bullet kind", index, b.kind, 0, BULLET_KIND_COUNT - 1);
  c.range("bullet colour", index, b.color, 0, 4);
  c.range("bullet grazed", index, b.grazed, 0, 1);
  c.range("bullet cnt", index, b.cnt, 0, 1e9);
  c.finite("bullet x", index, b.x);
  c.finite("bullet y", index, b.y);
  c.finite("bullet angle", index, b.angle);
  c.finite("bullet speed", index, b.speed);
}

void check_player(Checker& c) {
  const Player& p = g.player;
  c.range("player state", 0, p.state, SHIP_NORMAL, SHIP_RESPAWN_GLIDE);
  // The lower limit is 1, so a ship whose hp is still 0 when the check runs counts as broken.
  c.range("player hp", 0, p.hp, 1, SHIP_HP_HARD);
  c.range("player power", 0, p.power, 0, POWER_MAX);
  c.range("player bombs", 0, p.bombs, 0, BOMBS_PER_SHIP);
  // A count of -1 is a valid value here; -2 is reported.
  c.range("player lives", 0, p.lives, -1, 1e6);
  c.range("player graze", 0, p.graze, 0, 600);
  c.range("player invincible", 0, p.invincible, 0, INVINCIBLE_LAST);
  c.range("player image", 0, p.image, 0, 5);
  c.range("player extend_done", 0, p.extend_done, 0, 1);
  c.range("player x", 0, p.x, SHIP_X_MIN, SHIP_X_MAX);
  // The respawn glide starts below the field.
  c.range("player y", 0, p.y, SHIP_Y_MIN, SHIP_RESPAWN_Y);
  c.range("game_over", 0, g.game_over, 0, 1);
}

// Each table is walked in full: the flag of every slot is tested first, and the other fields only
// when the slot is in use.
void check_tables(Checker& c) {
  for (int i = 0; i < PLAYER_SHOT_MAX; ++i) {
    const PlayerShot& s = g.player_shot[i];
    c.range("shot flag", i, s.flag, 0, 1);
    if (s.flag == 0) continue;
    c.finite("shot x", i, s.x);
    c.finite("shot y", i, s.y);
  }
  for (int i = 0; i < ITEM_MAX; ++i) {
    const Item& it = g.item[i];
    c.range("item flag", i, it.flag, 0, 1);
    if (it.flag == 0) continue;
    if (it.kind != ITEM_SMALL_POWER && it.kind != ITEM_HP && it.kind != ITEM_LARGE_POWER)
      c.fail("item kind", i, it.kind);
    c.range("item homing", i, it.homing, 0, 1);
    c.finite("item x", i, it.x);
    c.finite("item y", i, it.y);
  }
  for (int i = 0; i < EFFECT_MAX; ++i) {
    const Effect& e = g.effect[i];
    c.range("effect flag", i, e.flag, 0, 1);
    if (e.flag == 0) continue;
    // Kind 2 is not accepted, which a plain range from 0 to 4 would let through.
    if (e.kind != 0 && e.kind != 1 && e.kind != 3 && e.kind != 4) c.fail("effect kind", i, e.kind);
    c.finite("effect x", i, e.x);
    c.finite("effect y", i, e.y);
  }
  for (int i = 0; i < ENEMY_MAX; ++i) {
    const Enemy& e = g.enemy[i];
    c.range("enemy flag", i, e.flag, 0, 1);
    if (e.flag == 0) continue;
    c.range("enemy pattern", i, e.pattern, 0, ENEMY_PATTERN_COUNT - 1);
    c.range("enemy image", i, e.image, 0, 2);
    c.range("enemy dir", i, e.dir, 0, 2);
    c.range("enemy bullet_pattern", i, e.bullet_pattern, 0, BULLET_PATTERN_COUNT - 1);
    c.range("enemy bullet_kind", i, e.bullet_kind, 0, BULLET_KIND_COUNT - 1);
    c.finite("enemy x", i, e.x);
    c.finite("enemy y", i, e.y);
  }
  for (int i = 0; i < BULLET_GROUP_MAX; ++i) {
    const BulletGroup& grp = g.bullet_group[i];
    c.range("group flag", i, grp.flag, GROUP_FREE, GROUP_OWNER_GONE);
    // Only free groups are skipped. A group marked GROUP_OWNER_GONE is still checked with its
    // bullets, and its owner index must still lie inside the enemy table.
    if (grp.flag == GROUP_FREE) continue;
    c.range("group owner", i, grp.owner, 0, ENEMY_MAX - 1);
    c.range("group pattern", i, grp.pattern, 0, BULLET_PATTERN_COUNT - 1);
    // The index in a message is the bullet's place within its group, not the number of the group.
    for (int j = 0; j < GROUP_BULLET_MAX; ++j) check_bullet(c, "group bullet", j, grp.bullet[j]);
  }
  // Boss bullets are checked whether or not a boss is active, since check_boss alone depends on
  // boss_active.
  for (int j = 0; j < BOSS_BULLET_MAX; ++j)
    check_bullet(c, "boss bullet", j, g.boss_group.bullet[j]);
}

void check_boss(Checker& c) {
  c.range("boss_active", 0, g.boss_active, 0, 1);
  c.range("boss_defeats", 0, g.boss_defeats, 0, BOSS_APPEARANCES);
  // Phase, state and position are tested only during a boss fight; the two fields above must hold
  // at all times.
  if (g.boss_active == 0) return;
  c.range("boss_phase", 0, g.boss_phase, 0, BOSS_PHASE_COUNT - 1);
  c.range("boss_state", 0, g.boss_state, BOSS_PAUSE, BOSS_ATTACKING);
  c.finite("boss_x", 0, g.boss_x);
  c.finite("boss_y", 0, g.boss_y);
}

void check_shell(Checker& c) {
  // The scene test becomes 1 or 0 and must be 1, so an unknown scene is reported as "func_state
  // [0] = 0" and not with its own code.
  c.range("func_state", 0, is_scene(g.func_state) ? 1 : 0, 1, 1);
  c.range("difficulty", 0, g.difficulty, 0, 1);
  c.range("bgm_state", 0, g.bgm_state, 0, 4);
  c.range("bomb_active", 0, g.bomb_active, 0, 1);
  c.range("shake_active", 0, g.shake_active, 0, 1);
  c.range("shake_dx", 0, g.shake_dx, -10, 10);
  c.range("shake_dy", 0, g.shake_dy, -10, 10);
  // These numbers index pad_hold, so each must stay below PAD_BITS.
  for (int i = 0; i < PAD_CONFIG_FIELDS; ++i)
    c.range("pad config bit", i, pad_config_field(config.pad, i), 0, PAD_BITS - 1);
  c.range("bgm_volume", 0, config.bgm_volume, 0, VOLUME_MAX);
  c.range("se_volume", 0, config.se_volume, 0, VOLUME_MAX);
  for (int i = 0; i < SE_REQUEST_COUNT; ++i) c.range("se_request", i, g.se_request[i], 0, 1);
}

}  // namespace

// On true, why is left untouched, so the caller should read it only after false.
bool check_game_invariants(char* why, size_t why_size) {
  Checker c{why, why_size};
  check_shell(c);
  // Play records are only meaningful once the boot-time initialisation has run.
  if (g.func_state != SCENE_LOAD_START && g.func_state != SCENE_DEFAULTS &&
      g.func_state != SCENE_INIT_PLAY) {
    check_player(c);
    check_tables(c);
    check_boss(c);
  }
  return c.ok;
}
