/*
 * Checks start-up, the order of work inside one loop iteration, and how the loop ends. Tests set
 * the scene and the platform's results by hand, run main_loop_body, main_loop or play_frame, then
 * read the call log and the counters in the game record. An iteration waits, pumps messages,
 * samples input, runs the current scene and presents, and several tests depend on exactly where in
 * that sequence something stops.
 */
#include "session/main_loop.h"

#include "fakes/game_fixture.h"
#include "record/scenes.h"
#include "shared/input.h"
#include "shared/pacing.h"

using MainLoopTest = GameTest;

TEST_F(MainLoopTest, StartupRunsWindowSetUpInOrder) {
  ASSERT_EQ(game_startup(), 0);
  const std::vector<std::string> expected = {
      "SetWindowIcon 100",  "SetLogOutput 0", "SetWindowTitle Zentarok", "SetWindowResizable 1 1",
      "ChangeWindowMode 1", "InitLibrary",    "SetDrawTarget -2"};
  EXPECT_EQ(fake.calls, expected);
  EXPECT_EQ(g.func_state, SCENE_LOAD_START);
}

// A failed InitLibrary must be reported by a nonzero result, and the set-up step after it must not
// be reached.
TEST_F(MainLoopTest, StartupThatCannotInitEndsBeforeTheLoop) {
  fake.init_result = -1;
  EXPECT_NE(game_startup(), 0);
  EXPECT_EQ(fake.count("SetDrawTarget"), 0);
}

TEST_F(MainLoopTest, SceneChangeTakesEffectOnTheNextIteration) {
  g.func_state = SCENE_LOAD_START;
  ASSERT_TRUE(main_loop_body());
  EXPECT_EQ(g.func_state, SCENE_DEFAULTS);
  EXPECT_EQ(fake.count("MakeScreenImage"), 0);  // scene 11 has not run yet
  ASSERT_TRUE(main_loop_body());
  EXPECT_EQ(fake.count("MakeScreenImage"), 1);
}

TEST_F(MainLoopTest, QuitRequestEndsTheIterationAfterInputWithNothingDrawn) {
  // An unknown scene would write a DebugText line if it were run, so a count of zero below shows
  // that the quit request stops the iteration before the scene.
  g.func_state = 9999;
  g.quit_request = 1;
  g.se_request[SE_PLAYER_HIT] = 1;
  fake.keys[KEY_Z] = 1;
  EXPECT_FALSE(main_loop_body());
  EXPECT_EQ(g.key_hold[KEY_Z], 1);            // input was still sampled
  EXPECT_EQ(g.se_request[SE_PLAYER_HIT], 1);  // but they were never cleared
  EXPECT_EQ(fake.count("DebugText"), 0);
  EXPECT_EQ(g.global_frame, 0);
}

TEST_F(MainLoopTest, FailingPlatformCallsEndTheLoopAndShutDownStillRuns) {
  struct Case {
    int RecordingPlatform::*result;
    int presents_expected;
  };
  // Whichever call fails, one frame is still presented: a failing pump or clear does not cut its
  // iteration short, and the loop does not go round again.
  const Case cases[] = {{&RecordingPlatform::pump_result, 1},
                        {&RecordingPlatform::clear_result, 1},
                        {&RecordingPlatform::present_result, 1}};
  for (const Case& c : cases) {
    fake.calls.clear();
    // The same fake serves every case, so the previous failure must be cleared before the next one
    // is set through the member pointer.
    fake.pump_result = fake.clear_result = fake.present_result = 0;
    fake.*(c.result) = -1;
    g.func_state = SCENE_PAUSE;
    main_loop();
    game_shutdown();
    EXPECT_EQ(fake.count("PresentFrame"), c.presents_expected);
    const std::vector<std::string> tail(fake.calls.end() - 4, fake.calls.end());
    const std::vector<std::string> shutdown = {"DeleteAllImages", "WaitMs 100", "DeleteAllSounds",
                                               "EndLibrary"};
    EXPECT_EQ(tail, shutdown);
  }
}

TEST_F(MainLoopTest, UnknownSceneIsReportedEveryFrameAndTheLoopGoesOn) {
  g.func_state = 42;
  ASSERT_TRUE(main_loop_body());
  ASSERT_TRUE(main_loop_body());
  EXPECT_EQ(fake.count("DebugText 不明なfunc_state"), 2);
  EXPECT_EQ(g.global_frame, 2);
}

// Two paused iterations leave the count at 100, and a single stage-clear iteration takes it to
// 101.
TEST_F(MainLoopTest, PauseSceneFreezesGlobalFrameAndStageClearDoesNot) {
  g.func_state = SCENE_PAUSE;
  g.global_frame = 100;
  main_loop_body();
  main_loop_body();
  EXPECT_EQ(g.global_frame, 100);
  g.func_state = SCENE_STAGE_CLEAR;
  main_loop_body();
  EXPECT_EQ(g.global_frame, 101);
}

// The hold count runs on across the change and reaches 2, where a fresh press would read 1.
TEST_F(MainLoopTest, KeyHeldAcrossSceneChangeIsNotPressedInTheNewScene) {
  fake.keys[KEY_Z] = 1;
  g.func_state = SCENE_PAUSE;
  main_loop_body();
  g.func_state = SCENE_STAGE_CLEAR;
  main_loop_body();
  EXPECT_EQ(g.key_hold[KEY_Z], 2);
}

TEST_F(MainLoopTest, StageFrameStandsStillWhileTheBossIsActive) {
  g.stage_frame = 500;
  g.boss_active = 1;
  play_frame();
  play_frame();
  EXPECT_EQ(g.stage_frame, 500);
  g.boss_active = 0;
  play_frame();
  EXPECT_EQ(g.stage_frame, 501);
}

// A key pressed during the frame's wait is read after it and the frame drawn from it is presented
// at once: the wait comes before input is read, and nothing waits between drawing and present.
TEST_F(MainLoopTest, TheFrameWaitsBeforeItReadsInputAndNotBetweenDrawingAndPresent) {
  g.func_state = SCENE_PAUSE;
  // Frame 1 of the cycle is due at 0 + 16.67 ms, cut to 16; with the clock at 4 the wait is 12 ms.
  pacing.frame_in_cycle = 1;  // mid-cycle, with the next deadline still ahead
  pacing.cycle_start_ms = 0;
  fake.now_ms = 4;
  ASSERT_TRUE(main_loop_body());
  // Gives the position of the first call that starts with the text, or -1. The wait is therefore
  // asserted to exist first, since -1 would pass as earlier than anything.
  const auto at = [this](const std::string& call) {
    for (size_t i = 0; i < fake.calls.size(); ++i)
      if (fake.calls[i].compare(0, call.size(), call) == 0) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(at("SleepMs 12"), 0);
  EXPECT_LT(at("SleepMs"), at("PumpMessages"));
  EXPECT_LT(at("PumpMessages"), at("ClearScreen"));
  EXPECT_EQ(fake.count("SleepMs"), 1) << "one wait a frame, before its drawing";
}
