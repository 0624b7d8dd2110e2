// The collision steps at their heaviest: every bullet slot of every group and of the boss live,
// and every shot slot against every enemy slot, with nothing close enough to hit.
#include <benchmark/benchmark.h>

#include "fakes/recording_platform.h"
#include "play/play_start.h"
#include "player/player.h"
#include "record/game.h"
#include "shared/random.h"

namespace {

void start_play(RecordingPlatform& fake) {
  pf = &fake;
  g = Game{};
  seed_random(1);
  set_defaults();
  init_play_data();
}

// Grazeable bullets (colour 2) spread over the upper field, away from the ship at (192, 400).
void fill_bullet(Bullet& b, int k) {
  b = Bullet{};
  b.flag = 1;
  b.kind = k % BULLET_KIND_COUNT;
  b.color = 2;
  b.cnt = 10;
  b.x = 10 + (k % 60) * 6.0;
  b.y = 10 + (k / 60 % 50) * 6.0;
  b.speed = 3.0;
  b.angle = 1.0;
}

void BM_BulletsCollideFullTables(benchmark::State& state) {
  RecordingPlatform fake;
  start_play(fake);
  g.player.y = 400;
  for (BulletGroup& group : g.bullet_group) {
    group.flag = 1;
    for (int k = 0; k < GROUP_BULLET_MAX; ++k) fill_bullet(group.bullet[k], k);
  }
  g.boss_group.flag = 1;
  for (int k = 0; k < BOSS_BULLET_MAX; ++k) fill_bullet(g.boss_group.bullet[k], k);
  for (auto _ : state) {
    bullets_collide();
    benchmark::DoNotOptimize(g.player);
  }
  pf = nullptr;
}

void BM_ShotsCollideFullTables(benchmark::State& state) {
  RecordingPlatform fake;
  start_play(fake);
  for (int j = 0; j < ENEMY_MAX; ++j) {
    Enemy& e = g.enemy[j];
    e.flag = 1;
    e.hp = 1000;
    e.x = 10 + j * 12.0;
    e.y = 60;
  }
  g.boss_active = 1;
  g.boss_state = 2;
  g.boss_x = 192;
  g.boss_y = 60;
  for (int i = 0; i < PLAYER_SHOT_MAX; ++i) {
    PlayerShot& s = g.player_shot[i];
    s = PlayerShot{1, 20, 5, 10 + (i % 40) * 9.0, 300 + (i / 40) * 40.0, -PI_HALF, 20};
  }
  for (auto _ : state) {
    shots_collide();
    benchmark::DoNotOptimize(g.player_shot);
  }
  pf = nullptr;
}

}  // namespace

BENCHMARK(BM_BulletsCollideFullTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotsCollideFullTables)->Unit(benchmark::kMicrosecond);
