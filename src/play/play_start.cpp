/*
 * Puts the shared game record g into its starting state. At boot, set_defaults copies in the
 * bullet kinds, while init_play_data copies the boss tables, zeroes the ship and the object tables
 * and sets the ship's first values. A new game or a retry goes through play_reset, which restocks
 * the ship and resets the counters but leaves the copied tables alone. check_constant_tables
 * compares a record with the same constants, so it needs both boot steps done first.
 */
#include "play/play_start.h"

#include <cstring>

#include "boss/boss_bullets.h"
#include "enemy/enemy.h"
#include "platform/platform.h"
#include "player/ship.h"
#include "record/game.h"
#include "record/state_check.h"
#include "shared/assets.h"
#include "shared/play_field.h"
#include "shared/settings.h"

namespace {

constexpr BulletKind kBulletKinds[BULLET_KIND_COUNT] = {
    {76, 76, 5, 17.0},
    {22, 22, 5, 4.0},
    {14, 18, 5, 2.0},
    {12, 18, 5, 1.5},
};
constexpr int kBossLastPhase[BOSS_APPEARANCES] = {2, 6};
constexpr int kBossPhaseHp[BOSS_PHASE_COUNT] = {11000, 13000, 16000, 9000, 10000, 10000, 10000};
constexpr int kBossSpellFlag[BOSS_PHASE_COUNT] = {0, 1, 1, 0, 1, 0, 1};

constexpr double START_X = FIELD_CENTER_X;
constexpr double START_Y = 336.0;
constexpr int START_LIVES = 2;

template <typename T>
void clear(T& table) {
  // The reference keeps sizeof the size of a whole array; T must be plain data that may be all
  // zero bytes.
  std::memset(&table, 0, sizeof table);
}

void clear_play_tables() {
  boss_group_clear();
  enemies_clear();
  clear(g.item);
}

}  // namespace

void set_defaults() {
  std::memcpy(g.bullet_kind, kBulletKinds, sizeof kBulletKinds);
  g.menu_cursor = 0;
  g.title_cnt = 0;
  g.title_music_started = 0;
  g.load_frame = 0;
  g.game_over = 0;
  g.boss_active = 0;
  assets.img_capture = pf->MakeScreenImage(SCREEN_W, SCREEN_H, 0);
  config = config_defaults();
}

void init_play_data() {
  g.stage_frame = 1;
  // Zeroes every field first, so those not set below start at 0; it has to come before the
  // assignments.
  clear(g.player);
  g.player.x = START_X;
  g.player.y = START_Y;
  g.player.hp = SHIP_HP_NORMAL;  // no difficulty is chosen yet
  g.player.bombs = BOMBS_PER_SHIP;
  g.player.lives = START_LIVES;
  g.player.power = 0;
  clear_play_tables();
  clear(g.player_shot);
  clear(g.effect);
  clear(g.enemy_burst);
  g.bomb_active = 0;
  g.bomb_cnt = 0;
  g.shake_active = 0;
  g.shake_cnt = 0;
  g.shake_duration = 0;
  g.shake_amplitude = 0;
  g.shake_dx = 0;
  g.shake_dy = 0;
  std::memcpy(g.boss_entry_frame, BOSS_ENTRY_FRAMES, sizeof BOSS_ENTRY_FRAMES);
  std::memcpy(g.boss_last_phase, kBossLastPhase, sizeof kBossLastPhase);
  std::memcpy(g.boss_phase_hp, kBossPhaseHp, sizeof kBossPhaseHp);
  std::memcpy(g.boss_spell_flag, kBossSpellFlag, sizeof kBossSpellFlag);
  // Read after the copy above, so it is 11000, the first phase's HP.
  g.boss_hp_max = g.boss_phase_hp[0];
  g.boss_defeats = 0;
  g.track_title_shown = 0;
  g.bgm_state = 0;
  g.bright_level = 255;
}

void ship_full_stock(int power) {
  Player& p = g.player;
  p.state = SHIP_NORMAL;
  p.invincible = 0;
  p.power = power;
  p.lives = START_LIVES;
  p.bombs = BOMBS_PER_SHIP;
  p.graze = 0;
  // With this and the graze count back at 0, the extra ship can be earned again in the next play.
  p.extend_done = 0;
  p.hp_warned = 0;
  p.hp = player_hp_max();
}

void play_reset() {
  g.game_over = 0;
  g.boss_active = 0;
  g.stage_frame = 1;
  g.boss_defeats = 0;
  ship_full_stock(0);
  g.player.x = START_X;
  g.player.y = START_Y;
  g.bgm_state = 0;
  g.track_title_shown = 0;
  g.title_music_started = 0;
  g.title_cnt = 0;
  clear_play_tables();
  g.bright_level = 255;
}

void check_constant_tables(const Game& s, StateCheck& c) {
  c.equal("bullet_kind", s.bullet_kind, kBulletKinds, sizeof kBulletKinds);
  c.equal("boss_entry_frame", s.boss_entry_frame, BOSS_ENTRY_FRAMES, sizeof BOSS_ENTRY_FRAMES);
  c.equal("boss_last_phase", s.boss_last_phase, kBossLastPhase, sizeof kBossLastPhase);
  c.equal("boss_phase_hp", s.boss_phase_hp, kBossPhaseHp, sizeof kBossPhaseHp);
  c.equal("boss_spell_flag", s.boss_spell_flag, kBossSpellFlag, sizeof kBossSpellFlag);
}
