// The boss's part of the game record, checked next to its fields (boss_state.h). Its constant
// tables (entries, last phases, phase HP, spell phases) are put in the record and checked by the
// shell, which owns them.
#include "record/boss_state.h"
#include "record/state_check.h"

void check_boss_state(const BossState& s, int stage_frame, StateCheck& c) {
  c.range("boss_active", -1, s.boss_active, 0, 1);
  c.counter("boss_cnt", -1, s.boss_cnt);
  // Picks the attack routine and indexes the phase tables; -1 before the first phase. The boss's
  // second entry goes on from the phase it left at, so that must leave room for one more.
  const bool second_entry_ahead = s.boss_active == 0 && stage_frame > s.boss_entry_frame[0] &&
                                  stage_frame <= s.boss_entry_frame[1];
  c.range("boss_phase", -1, s.boss_phase, s.boss_active != 0 ? 0 : -1,
          BOSS_PHASE_COUNT - (second_entry_ahead ? 2 : 1));
  c.range("boss_state", -1, s.boss_state, 0, BOSS_ATTACKING);
  c.counter("boss_wait", -1, s.boss_wait);
  c.counter("boss_time", -1, s.boss_time);
  // The HP gauge is drawn a pixel at a time up to boss_hp / boss_hp_max of its length.
  c.counter("boss_hp", -1, s.boss_hp);
  c.range("boss_hp_max", -1, s.boss_hp_max, 0, COUNTER_LIMIT);
  c.holds("boss_hp", -1, s.boss_hp <= s.boss_hp_max, &s.boss_hp, sizeof s.boss_hp);
  c.finite("boss_x", -1, s.boss_x);
  c.finite("boss_y", -1, s.boss_y);
  c.finite("boss_draw_x", -1, s.boss_draw_x);
  c.finite("boss_draw_y", -1, s.boss_draw_y);
  c.range("boss_moving", -1, s.boss_moving, 0, 1);
  c.counter("boss_move_cnt", -1, s.boss_move_cnt);
  c.counter("boss_move_frames", -1, s.boss_move_frames);
  c.finite("boss_move_x0", -1, s.boss_move_x0);
  c.finite("boss_move_y0", -1, s.boss_move_y0);
  c.finite("boss_move_vx", -1, s.boss_move_vx, SPEED_LIMIT);
  c.finite("boss_move_vy", -1, s.boss_move_vy, SPEED_LIMIT);
  c.finite("boss_move_ax", -1, s.boss_move_ax, SPEED_LIMIT);
  c.finite("boss_move_ay", -1, s.boss_move_ay, SPEED_LIMIT);
  c.range("boss_defeats", -1, s.boss_defeats, 0, BOSS_APPEARANCES);
  c.counter("boss_defeat_frame", -1, s.boss_defeat_frame);
  c.range("boss_group.flag", -1, s.boss_group.flag, 0, 1);
  c.counter("boss_group.cnt", -1, s.boss_group.cnt);
  const StateCheck::Within in_group(c, "boss_group", -1);
  for (int j = 0; j < BOSS_BULLET_MAX; ++j) check_bullet(s.boss_group.bullet[j], j, c);
}
