// The whole stage through the headless runner: start a game, hold the shot, never lose a ship.
#include <gtest/gtest.h>

#include <vector>

#include "record/scenes.h"
#include "scenario/run_helper.h"

TEST(BossStageRun, ShotHeldInGodModeClearsBothAppearancesAndReachesStageClear) {
  ScenarioRun run;
  // Confirm the title's start entry and normal difficulty, then hold the shot for good.
  const RunOutput out =
      run.run("200 Z\n260 Z\n320-24000 Z\n",
              {"--frames", "24000", "--god", "--no-render", "--dump-every", "10"});
  ASSERT_EQ(out.status, 0) << out.err;
  std::vector<int> phases_attacked;
  int defeats_at_clear = -1;
  for (const JsonValue& f : out.frames) {
    const JsonValue& boss = f["boss"];
    const int phase = boss["phase"].as_int();
    if (boss["active"].as_int() == 1 && boss["state"].as_int() == 2 &&
        (phases_attacked.empty() || phases_attacked.back() != phase))
      phases_attacked.push_back(phase);
    if (f["func_state"].as_int() == SCENE_STAGE_CLEAR) {
      defeats_at_clear = boss["defeats"].as_int();
      EXPECT_EQ(f["stage_frame"].as_int(), boss["defeat_frame"].as_int() + 60);
      break;
    }
  }
  EXPECT_EQ(phases_attacked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(defeats_at_clear, 2);
}
