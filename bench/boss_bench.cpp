// One attacking boss frame with every one of the boss's bullet slots live: the attack routine
// (whose placements all find the group full), the steering scans and the move of 2500 bullets.
#include <benchmark/benchmark.h>

#include "boss/boss.h"
#include "fakes/recording_platform.h"
#include "play/play_start.h"
#include "record/game.h"
#include "shared/random.h"

namespace {

// Fires on every row of its attack at these clock values, so each frame does the most work.
constexpr int kBusiestClock[BOSS_PHASE_COUNT] = {30, 300, 80, 3, 80, 0, 2};

void BM_BossAttackFrameFullGroup(benchmark::State& state) {
  const int phase = static_cast<int>(state.range(0));
  RecordingPlatform fake;
  pf = &fake;
  g = Game{};
  seed_random(1);
  set_defaults();
  init_play_data();
  g.difficulty = 1;
  g.boss_active = 1;
  g.boss_phase = phase;
  g.boss_state = 2;
  g.boss_hp = g.boss_phase_hp[phase];
  g.boss_x = 192.0;
  g.boss_y = 112.0;
  g.boss_group.flag = 1;
  // Still bullets spread over the field, none of an age that any attack steers.
  for (int k = 0; k < BOSS_BULLET_MAX; k++) {
    Bullet& b = g.boss_group.bullet[k];
    b.flag = 1;
    b.kind = 1;
    b.color = 1;
    b.state = k % 3;
    b.x = 20 + (k % 50) * 7.0;
    b.y = 160 + (k / 50) * 5.0;
    b.cnt = 1000;
  }
  for (auto _ : state) {
    g.boss_group.cnt = kBusiestClock[phase];
    g.boss_time = 5940;
    boss_step();
    benchmark::DoNotOptimize(g.boss_group.bullet[0]);
  }
  pf = nullptr;
}

}  // namespace

BENCHMARK(BM_BossAttackFrameFullGroup)
    ->DenseRange(0, BOSS_PHASE_COUNT - 1)
    ->Unit(benchmark::kMicrosecond);
