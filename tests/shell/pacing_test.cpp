#include "fakes/game_fixture.h"

using PacingTest = GameTest;

namespace {
// Runs `frames` pacing steps, each after `work_ms` of simulated work.
void run_frames(RecordingPlatform& fake, int frames, int work_ms) {
  for (int i = 0; i < frames; ++i) {
    fake.now_ms += work_ms;
    pacing_step();
  }
}
}  // namespace

TEST_F(PacingTest, FirstFrameDoesNotSleep) {
  fake.now_ms = 5000;
  pacing_step();
  EXPECT_EQ(fake.count("SleepMs"), 0);
  EXPECT_EQ(pacing.average_frame_ms, 0.0);
}

TEST_F(PacingTest, InstantFramesGiveOneSecondCyclesAndSixtyFps) {
  fake.now_ms = 5000;
  run_frames(fake, 61, 0);  // the first cycle, plus the first frame of the second
  const int second_cycle_start = fake.now_ms;
  run_frames(fake, 60, 0);
  EXPECT_EQ(fake.now_ms - second_cycle_start, 1000);
  EXPECT_DOUBLE_EQ(1000.0 / pacing.average_frame_ms, 60.0);
}

TEST_F(PacingTest, TwentyMillisecondFramesNeverSleepAndShowFifty) {
  fake.now_ms = 5000;
  run_frames(fake, 61, 20);
  fake.calls.clear();
  const int start = fake.now_ms;
  run_frames(fake, 60, 20);
  EXPECT_EQ(fake.count("SleepMs"), 0);
  EXPECT_EQ(fake.now_ms - start, 1200);
  EXPECT_NEAR(1000.0 / pacing.average_frame_ms, 50.0, 0.01);
}

TEST_F(PacingTest, TargetsAreAbsoluteSoOneLateFrameIsAbsorbed) {
  fake.now_ms = 5000;
  run_frames(fake, 61, 0);
  const int cycle_start = fake.now_ms;
  run_frames(fake, 10, 0);
  fake.now_ms += 30;  // one frame runs 30 ms late
  run_frames(fake, 49, 0);
  // Frame k of the cycle ends at cycle start + k x 16.67 ms whatever happened before it.
  EXPECT_EQ(fake.now_ms - cycle_start, static_cast<int>(59 * 16.666666666666668));
  run_frames(fake, 1, 0);
  EXPECT_EQ(fake.now_ms - cycle_start, 1000);
}
