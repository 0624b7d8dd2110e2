// The ship driven through the headless runner: shots, movement, bombs and the HP gauge in a real
// play started from the title.
#include <gtest/gtest.h>

#include <vector>

#include "scenario/run_helper.h"

namespace {

TEST(ShipScenario, ShootMoveAndBomb) {
  ScenarioRun run;
  // Title and difficulty confirmed by Z: play frames start at iteration 41.
  const RunOutput out = run.run("30 Z\n40 Z\n50-79 Z\n50-79 Right\n90 X\n95 X\n130-131 Pad5\n",
                                {"--frames", "140", "--no-render", "--seed", "1"});
  ASSERT_EQ(out.status, 0) << out.err;
  ASSERT_EQ(out.frames.size(), 140u);
  ASSERT_EQ(out.frames[41]["func_state"].as_int(), 100);

  std::vector<int> volleys;
  for (int i = 50; i <= 85; ++i)
    if (played(out.frames[i], SE_PLAYER_SHOT)) volleys.push_back(i);
  EXPECT_EQ(volleys, (std::vector<int>{52, 55, 58, 61, 64, 67, 70, 73, 76, 79}));
  EXPECT_GT(out.frames[79]["shots"].as_int(), 0);

  EXPECT_EQ(out.frames[79]["player"]["x"].number, 192 + 30 * 4);
  EXPECT_GE(out.frames[79]["player"]["image"].as_int(), 2);

  const JsonValue& release = out.frames[90];
  EXPECT_TRUE(played(release, SE_BOMB));
  EXPECT_EQ(release["player"]["bombs"].as_int(), 1);
  EXPECT_EQ(release["player"]["invincible"].as_int(), 1);
  EXPECT_EQ(release["bomb"]["active"].as_int(), 1);
  EXPECT_FALSE(played(out.frames[95], SE_BOMB)) << "ignored while the bomb runs";
  EXPECT_EQ(out.frames[119]["bomb"]["active"].as_int(), 1);
  EXPECT_EQ(out.frames[120]["bomb"]["active"].as_int(), 0);
  EXPECT_TRUE(played(out.frames[130], SE_BOMB)) << "the pad's bomb button";
  EXPECT_EQ(out.frames[131]["player"]["bombs"].as_int(), 0);

  for (const JsonValue& frame : out.frames) {
    if (frame["func_state"].as_int() != 100 || frame["stage_frame"].as_int() <= 50) continue;
    EXPECT_EQ(frame["hp_gauge_y"].as_int(), 327);
  }
}

}  // namespace
