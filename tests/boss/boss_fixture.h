// A fresh game with the boss tables loaded, and helpers that put the boss in a known phase.
#pragma once

#include "boss/boss.h"
#include "boss/boss_bullets.h"
#include "fakes/game_fixture.h"
#include "play/play_start.h"

class BossTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    fresh_game();
  }

  // A new game as start-up leaves it, for tests that loop over cases.
  static void fresh_game() {
    g = Game{};
    seed_random(1);
    set_defaults();
    init_play_data();
  }

  // Steps until the boss has left its pause and is attacking (at most the pause length + 1).
  void step_to_attack() {
    for (int i = 0; i < 200 && g.boss_state != 2; i++) boss_step();
  }

  // The boss in `phase` of its appearance, through the pause and into the attack.
  void through_pause_into(int phase) {
    g.stage_frame = phase < 3 ? 2300 : 3550;
    g.boss_active = 1;
    g.boss_phase = phase - 1;
    boss_begin_phase(0);
    step_to_attack();
  }

  // The boss at home in `phase`, attacking, attack clock 0, no bullets yet.
  void attacking_in(int phase) {
    g.boss_active = 1;
    g.boss_phase = phase - 1;
    boss_begin_phase(0);
    g.boss_moving = 0;
    g.boss_x = 192.0;
    g.boss_y = 112.0;
    g.boss_state = 2;
    g.boss_group.flag = 1;
    g.boss_hp = g.boss_phase_hp[phase];
  }

  Bullet& place(int slot, int state, double x, double y, double angle, double speed, int cnt) {
    Bullet& b = g.boss_group.bullet[slot];
    b = Bullet{};
    b.flag = 1;
    b.state = state;
    b.x = x;
    b.y = y;
    b.angle = angle;
    b.speed = speed;
    b.cnt = cnt;
    return b;
  }

  static int live_bullets() {
    int n = 0;
    for (const Bullet& b : g.boss_group.bullet) n += b.flag > 0;
    return n;
  }
};
