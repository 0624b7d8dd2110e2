// One play frame's enemy and bullet steps at the heaviest load the tables allow: 30 enemies on
// the field and all 30 bullet groups full, 900 live bullets each.
#include <benchmark/benchmark.h>

#include "enemy/enemy.h"
#include "fakes/recording_platform.h"
#include "record/game.h"
#include "shared/random.h"

namespace {

// The patterns the stage uses, so the steering of every slot and of every live bullet both run.
constexpr int kStagePatterns[] = {1, 3, 4, 11, 12, 13};

void fill_field() {
  g = Game{};
  seed_random(3);
  g.stage_frame = 0;  // no schedule row matches: the schedule is only scanned
  g.player.x = 192;
  g.player.y = 400;
  for (int i = 0; i < ENEMY_MAX; ++i) {
    Enemy& e = g.enemy[i];
    e.flag = 1;
    e.cnt = 100;  // long past firing; hovers for the whole run
    e.pattern = 0;
    e.wait = 1 << 30;
    e.x = 20 + 12 * i;
    e.y = 120;
    e.fire_frame = 30;
    e.bullet_kind = 1;
  }
  for (int n = 0; n < BULLET_GROUP_MAX; ++n) {
    BulletGroup& grp = g.bullet_group[n];
    grp.flag = 1;
    grp.owner = n;
    grp.pattern = kStagePatterns[n % std::size(kStagePatterns)];
    for (int k = 0; k < GROUP_BULLET_MAX; ++k) {
      Bullet& b = grp.bullet[k];
      b.flag = 1;
      b.kind = 1;
      b.state = k % 2;
      b.x = 20 + (k * 7) % 340;
      b.y = 20 + (k * 13) % 400;
      b.angle = (k % 628) * 0.01;
      b.speed = 0.001;  // slow enough to stay on the field however long the benchmark runs
    }
  }
}

void BM_EnemyFrameFullGroups(benchmark::State& state) {
  RecordingPlatform platform;
  pf = &platform;
  fill_field();
  for (auto _ : state) {
    stage_timeline();
    enemy_update();
    bullet_groups_update();
    benchmark::ClobberMemory();
  }
  pf = nullptr;
}
BENCHMARK(BM_EnemyFrameFullGroups)->Unit(benchmark::kMicrosecond);

}  // namespace
