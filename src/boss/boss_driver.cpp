/*
 * Runs the boss one frame at a time on state kept in g. boss_step brings it in on an entry frame,
 * then each phase goes through a pause and an attack that lasts until HP or time runs out. After
 * that either the next phase begins or, when the phase is listed as a last one, the appearance
 * ends.
 */
#include <cmath>

#include "boss/attacks.h"
#include "boss/boss.h"
#include "boss/boss_bullets.h"
#include "boss/movement.h"
#include "enemy/enemy.h"
#include "player/bomb.h"
#include "player/effects.h"
#include "player/items.h"
#include "record/game.h"
#include "shared/play_field.h"
#include "shared/sound.h"

namespace {

constexpr double ENTRY_X = FIELD_CENTER_X;
constexpr double ENTRY_Y = -30.0;  // just above the field
constexpr int PHASE_TIME = 5940;   // attack frames before a phase times out
constexpr int PAUSE_FRAMES = 140;  // before each attack
constexpr int HOME_FRAMES = 60;    // the glide home at the start of each phase
constexpr int HOVER_PERIOD = 130;
constexpr double HOVER_HEIGHT = 10.0;

bool is_entry_frame(int frame) {
  for (int f : g.boss_entry_frame) {
    if (f == frame) return true;
  }
  return false;
}

bool is_last_phase(int phase) {
  for (int p : g.boss_last_phase) {
    if (p == phase) return true;
  }
  return false;
}

void boss_appearance_end() {
  g.boss_defeats += 1;
  g.boss_defeat_frame = g.stage_frame;
  g.boss_active = 0;
  boss_burst_start();
  shake_start();
  request_se(SE_BOSS_DEATH);
}

}  // namespace

void boss_begin_phase(int entering) {
  if (entering == 1) {
    // Everything the enemies left on the field vanishes as the boss arrives.
    enemies_clear();
    g.boss_x = ENTRY_X;
    g.boss_y = ENTRY_Y;
    // The first entry always starts over from phase 0, even after a retry.
    if (g.stage_frame == g.boss_entry_frame[0]) g.boss_phase = -1;
  }
  // The first entry goes from -1 to phase 0; a later entry carries on with the phase after the one
  // it left at.
  g.boss_phase += 1;
  g.boss_active = 1;
  g.boss_time = PHASE_TIME;
  g.boss_state = BOSS_PAUSE;
  g.boss_cnt = 0;
  g.boss_wait = 0;
  boss_group_clear();
  // The glide starts from the current position, so on entry boss_x and boss_y must already be set.
  boss_move_to_centre(HOME_FRAMES);
}

void boss_wait_step() {
  g.boss_wait += 1;
  if (g.boss_wait > PAUSE_FRAMES) {
    boss_group_clear();
    g.boss_wait = 0;
    g.boss_state = BOSS_ATTACKING;
    // HP is filled only now, so during the pause it may still be 0 or less; boss_step therefore
    // tests it only while attacking.
    g.boss_hp = g.boss_phase_hp[g.boss_phase];
    g.boss_hp_max = g.boss_hp;
    g.boss_group.flag = 1;
  }
}

void boss_hover() {
  const int k = g.global_frame % HOVER_PERIOD;
  g.boss_draw_x = g.boss_x;
  g.boss_draw_y = g.boss_y + HOVER_HEIGHT * std::sin(k * turn_in(HOVER_PERIOD));
}

void boss_step() {
  if (is_entry_frame(g.stage_frame) && g.boss_active == 0) boss_begin_phase(1);
  if (g.boss_active == 0) return;
  // Taken before the move, so the drawn position trails the logical one by a frame during a glide.
  boss_hover();
  if (g.boss_moving == 1) boss_move_step();
  if (g.boss_state == BOSS_ATTACKING && (g.boss_hp <= 0 || g.boss_time <= 0)) {
    request_se(SE_ENEMY_DEATH);
    boss_group_clear();
    if (is_last_phase(g.boss_phase)) {
      boss_appearance_end();
      return;
    }
    boss_item_drop();
    boss_begin_phase(0);
  }
  if (g.boss_state == BOSS_PAUSE) boss_wait_step();
  if (g.boss_state == BOSS_ATTACKING) {
    boss_attack[g.boss_phase]();
    boss_bullets_move();
  }
  g.boss_cnt += 1;
}
