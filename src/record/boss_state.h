// The boss record, its constant tables and its own bullet group.
#pragma once

#include "record/enemy_state.h"

constexpr int BOSS_PHASE_COUNT = 7;
constexpr int BOSS_APPEARANCES = 2;
// The stage frames the boss comes onto the field at; its second appearance has its own music and
// track title.
constexpr int BOSS_ENTRY_FRAMES[BOSS_APPEARANCES] = {2300, 3550};
constexpr int BOSS_SECOND_APPEARANCE = 1;
constexpr int BOSS_BULLET_MAX = 2500;

// boss_state while the boss is on the field.
constexpr int BOSS_PAUSE = 1;  // before each attack; no damage is taken
constexpr int BOSS_ATTACKING = 2;

struct BossGroup {
  int flag;
  int cnt;  // the attack clock t
  Bullet bullet[BOSS_BULLET_MAX];
};

struct BossState {
  int boss_active;
  int boss_cnt;
  int boss_phase;
  int boss_state;  // BOSS_PAUSE or BOSS_ATTACKING
  int boss_wait;
  int boss_time;
  int boss_hp;
  int boss_hp_max;
  double boss_x, boss_y;
  double boss_draw_x, boss_draw_y;
  int boss_moving;
  int boss_move_cnt;
  int boss_move_frames;
  double boss_move_x0, boss_move_y0;
  double boss_move_vx, boss_move_vy;
  double boss_move_ax, boss_move_ay;
  int boss_defeats;
  int boss_defeat_frame;
  int boss_entry_frame[BOSS_APPEARANCES];
  int boss_last_phase[BOSS_APPEARANCES];
  int boss_phase_hp[BOSS_PHASE_COUNT];
  int boss_spell_flag[BOSS_PHASE_COUNT];
  BossGroup boss_group;
};

class StateCheck;
// Checks this part of the game record against the rules (boss/boss_state_check.cpp); the boss's
// next entry depends on the stage clock.
void check_boss_state(const BossState& s, int stage_frame, StateCheck& c);
