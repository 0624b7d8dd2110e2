// A play as it stands at the start of a game, with helpers to hold inputs and to place enemies,
// bullets and items directly in the tables.
#pragma once

#include "fakes/game_fixture.h"
#include "play/play_start.h"
#include "player/player.h"
#include "shared/input.h"
#include "shared/play_options.h"
#include "shared/sound.h"

class PlayerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    set_defaults();
    init_play_data();
    // Table-driven tests call SetUp again between cases: start each from quiet inputs.
    fake.calls.clear();
    fake.pad_alone = 0;
    fake.pad_combined = 0;
    god_mode = false;
  }

  void hold_pad(int bit) { fake.pad_alone |= 1 << bit; }
  void release_pad() { fake.pad_alone = 0; }
  bool requested(int id) const { return g.se_request[id] == 1; }
  void clear_requests() {
    for (int& r : g.se_request) r = 0;
  }

  // The player-side steps of one play frame, in their order.
  void player_frame() {
    clear_requests();
    player_update();
    player_move();
    player_shot_update();
    bomb_damage();
    shots_collide();
    bullets_collide();
    items_collect();
    effects_step();
    field_late_update();
  }

  Enemy& place_enemy(int slot, double x, double y, int hp) {
    Enemy& e = g.enemy[slot];
    e = Enemy{};
    e.flag = 1;
    e.x = x;
    e.y = y;
    e.hp = hp;
    for (int& kind : e.item) kind = -1;
    return e;
  }

  // A bullet that has moved once, in group `group` (opened if needed).
  Bullet& place_bullet(int group, int slot, double x, double y, int color, int kind = 1,
                       double speed = 2.0, double angle = PI_HALF) {
    g.bullet_group[group].flag = 1;
    Bullet& b = g.bullet_group[group].bullet[slot];
    b = Bullet{};
    b.flag = 1;
    b.kind = kind;
    b.cnt = 1;
    b.color = color;
    b.x = x;
    b.y = y;
    b.speed = speed;
    b.angle = angle;
    return b;
  }

  int live_items() const {
    int n = 0;
    for (const Item& it : g.item) n += it.flag != 0;
    return n;
  }
  int live_effects(int kind) const {
    int n = 0;
    for (const Effect& e : g.effect) n += e.flag != 0 && e.kind == kind;
    return n;
  }
};
