// The same seed and script give the same game, on every run and in every build. The golden
// scenario plays the whole stage in god mode with the shot held, to the stage-clear screen; its
// final state hash is fixed here, so any unintended change to the game's behaviour fails.
#include <gtest/gtest.h>

#include "scenario/run_helper.h"

namespace {

// Title -> start -> normal, then the shot held for the rest of the run.
const char* const kGoldenScript = "10 Z\n12 Z\n20-18000 Z\n";
const std::vector<std::string> kGoldenArgs = {"--frames", "18000",        "--god", "--no-render",
                                              "--hash",   "--dump-every", "18000"};
// Change only for an intended change of the game's behaviour, and say why in the commit.
const char* const kGoldenHash = "39722052a2b63631";

}  // namespace

TEST(DeterminismTest, GoldenStageRunEndsInTheKnownState) {
  ScenarioRun run;
  if (!run.has_assets()) GTEST_SKIP() << "the build has not generated the assets";
  const RunOutput out = run.run(kGoldenScript, kGoldenArgs);
  ASSERT_EQ(out.status, 0) << out.err;
  ASSERT_FALSE(out.frames.empty());
  const JsonValue& last = out.frames.back();
  EXPECT_EQ(last["func_state"].as_int(), 301);
  EXPECT_EQ(last["boss"]["defeats"].as_int(), 2);
  EXPECT_EQ(out.hash, kGoldenHash);
}

TEST(DeterminismTest, RepeatedRunsAgreeByteForByte) {
  ScenarioRun first, second;
  const std::string script = "10 Z\n12 Z\n20-1200 Z\n40-90 Left\n200-260 Up\n300 X\n";
  const std::vector<std::string> args = {"--frames", "1200", "--seed", "99", "--hash"};
  const RunOutput a = first.run(script, args);
  const RunOutput b = second.run(script, args);
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(a.hash, b.hash);
  EXPECT_EQ(first.dir.read("dump.jsonl"), second.dir.read("dump.jsonl"));
}
