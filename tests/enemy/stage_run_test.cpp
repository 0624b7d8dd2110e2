// The whole stage played by the headless runner with an invulnerable ship that never fires: every
// enemy is created at its frame in its slot, and the boss clears the field when it comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "scenario/run_helper.h"
#include "stage_schedule.h"

namespace {

using namespace stage;

constexpr int SCENE_PLAY_CODE = 100;
constexpr int BOSS_ENTRY = 2300;
constexpr int NEXT_BOSS_ENTRY = 3550;
constexpr int LAST_CREATION = 2900;
constexpr int DUMP_EVERY = 10;  // shorter than any enemy's life, so each is seen at least once
// Play starts in iteration 9; the boss's first appearance runs out its three phase timers
// (about 18300 frames), and the run stops some 150 frames after the last creation.
constexpr int RUN_FRAMES = 21350;

// How far an enemy moves in each of its first updates, by movement pattern.
struct FirstStep {
  int pattern;
  double dx, dy;
};
constexpr FirstStep kFirstSteps[] = {{0, 0, 3}, {5, -1, 2}, {6, 1, 2}, {11, 2, 0}, {12, -2, 0}};

FirstStep first_step(int pattern) {
  for (const FirstStep& s : kFirstSteps)
    if (s.pattern == pattern) return s;
  ADD_FAILURE() << "no first step for pattern " << pattern;
  return {};
}

struct Sighting {
  int created, slot;  // stage frame of creation, enemy slot
  int cnt;            // updates the enemy had had when first seen
  double x, y;
  int hp, pattern, image, bullet_pattern, bullet_color;
  bool operator<(const Sighting& o) const {
    return std::tie(created, slot) < std::tie(o.created, o.slot);
  }
};

struct StageRun {
  std::vector<Sighting> enemies;  // each enemy once, at its first sighting, in creation order
  int boss_dumps = 0;             // dumps taken while the boss held the stage
  int last_stage_frame = 0;
};

StageRun play_stage(const char* script) {
  ScenarioRun run;
  const RunOutput out =
      run.run(script, {"--frames", std::to_string(RUN_FRAMES), "--god", "--no-render", "--seed",
                       "7", "--dump-every", std::to_string(DUMP_EVERY)});
  EXPECT_EQ(out.status, 0) << out.err;
  StageRun stage_run;
  bool enemies_before_boss = false;
  for (const JsonValue& f : out.frames) {
    if (f["func_state"].as_int() != SCENE_PLAY_CODE) continue;
    const int stage_frame = f["stage_frame"].as_int();
    stage_run.last_stage_frame = stage_frame;
    const JsonValue& enemies = f["enemies"];
    if (f["boss"]["active"].as_int() != 0) {
      ++stage_run.boss_dumps;
      EXPECT_EQ(enemies.size(), 0u) << "an enemy while the boss is on, stage frame " << stage_frame;
      EXPECT_EQ(f["groups"].size(), 0u) << "a group while the boss is on";
      continue;
    }
    if (stage_frame > BOSS_ENTRY - DUMP_EVERY && stage_frame <= BOSS_ENTRY)
      enemies_before_boss = enemies.size() > 0;
    for (size_t i = 0; i < enemies.size(); ++i) {
      const JsonValue& e = enemies[i];
      // The stage clock has moved on once per update since the creation frame.
      const Sighting s{stage_frame - e["cnt"].as_int(),
                       e["slot"].as_int(),
                       e["cnt"].as_int(),
                       e["x"].number,
                       e["y"].number,
                       e["hp"].as_int(),
                       e["pattern"].as_int(),
                       e["image"].as_int(),
                       e["bullet_pattern"].as_int(),
                       e["bullet_color"].as_int()};
      const auto seen = std::find_if(
          stage_run.enemies.begin(), stage_run.enemies.end(),
          [&](const Sighting& o) { return o.created == s.created && o.slot == s.slot; });
      if (seen == stage_run.enemies.end()) stage_run.enemies.push_back(s);
    }
  }
  EXPECT_TRUE(enemies_before_boss) << "the boss should find enemies on the field";
  std::sort(stage_run.enemies.begin(), stage_run.enemies.end());
  return stage_run;
}

class StageRunTest : public ::testing::TestWithParam<int> {};

TEST_P(StageRunTest, EveryEnemyAtItsFrameInItsSlotAndNoneWhileTheBossIsOn) {
  const int hard = GetParam();
  // Title from iteration 4: Z opens the difficulty menu, Down picks hard, Z starts the play.
  const StageRun r = play_stage(hard ? "5 Z\n6 Down\n8 Z\n" : "5 Z\n8 Z\n");
  EXPECT_GT(r.boss_dumps, 0) << "the boss never came";
  ASSERT_GT(r.last_stage_frame, LAST_CREATION + DUMP_EVERY) << "the run ended too early";
  ASSERT_LT(r.last_stage_frame, NEXT_BOSS_ENTRY);

  ASSERT_EQ(r.enemies.size(), kStage.size());
  for (size_t n = 0; n < kStage.size(); ++n) {
    const Creation& want = kStage[n];
    const Sighting& got = r.enemies[n];
    SCOPED_TRACE(::testing::Message() << "creation " << n << " at frame " << want.frame);
    EXPECT_EQ(got.created, want.frame);
    EXPECT_EQ(got.slot, want.slot);
    const FirstStep step = first_step(want.wave->pattern);
    EXPECT_DOUBLE_EQ(got.x, want.x + got.cnt * step.dx);
    EXPECT_DOUBLE_EQ(got.y, want.y + got.cnt * step.dy);
    EXPECT_EQ(got.hp, want.wave->hp[hard]);
    EXPECT_EQ(got.bullet_color, want.wave->color[hard]);
    EXPECT_EQ(got.pattern, want.wave->pattern);
    EXPECT_EQ(got.image, want.wave->image);
    EXPECT_EQ(got.bullet_pattern, want.wave->bullet_pattern);
  }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, StageRunTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Hard" : "Normal"; });

}  // namespace
