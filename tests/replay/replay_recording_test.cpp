// Replays recorded the way the window game records them, and by the runner, played back by the
// runner: each must end in the state it was recorded with, and a changed one must say where it
// parts.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/runner/run.h"
#include "app/runner/scripted_platform.h"
#include "fakes/game_fixture.h"
#include "fakes/temp_dir.h"
#include "files/records.h"
#include "files/replay_folder.h"
#include "platform/sdl/sdl_platform.h"
#include "replay/replay_fixture.h"
#include "scenario/run_helper.h"
#include "session/main_loop.h"
#include "session/resets.h"

namespace {

// The real main loop on the headless platform, its input from a script, the window closed after
// `iterations` iterations.
class DrivenPlatform : public ScriptedPlatform {
 public:
  DrivenPlatform(Platform* inner, const std::string& script, int iterations)
      : ScriptedPlatform(inner, false), iterations_(iterations) {
    std::string error;
    EXPECT_TRUE(parse_input_script(script, script_, error)) << error;
  }
  int PumpMessages() override {
    if (iter_ == iterations_) return -1;
    begin_iteration(script_.held_at(iter_++));
    return ScriptedPlatform::PumpMessages();
  }

 private:
  InputScript script_;
  int iterations_;
  int iter_ = 0;
};

// The window game's loop (replays and records saved in `data`) run in `dir` on the headless
// platform, its input from `script`, the window closed after `iterations` iterations.
void play_window_session(const std::string& script, int iterations, const std::string& dir,
                         const std::string& data) {
  std::unique_ptr<Platform> headless = create_sdl_platform(SdlMode::Headless);
  ASSERT_TRUE(headless);
  DrivenPlatform driven(headless.get(), script, iterations);
  Platform* const previous = pf;
  pf = &driven;
  const std::filesystem::path start_dir = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  start_fresh_program(7);
  const bool started = game_startup() == 0;
  if (started) main_loop_saving_plays(data);
  game_shutdown();
  std::filesystem::current_path(start_dir);
  pf = previous;
  ASSERT_TRUE(started);
}

std::string end_of(const std::string& file) {
  Replay r;
  std::string error;
  return read_replay_file(file, r, error) ? replay_end_name(r.end) : error;
}

}  // namespace

TEST(ReplayRecordingTest, EveryPlayOfAWindowSessionIsSavedAndVerifies) {
  // Normal game: shoot, bomb, then retry from the pause menu with the bomb and the shots still
  // going. The second play returns to the title; a third is left alone to game over, retried
  // from the game-over menu, and the window closes during the fourth. After each end the
  // results show, and X goes on (four iterations each).
  const std::string script =
      "10 Z\n12 Z\n14-140 Z\n100-120 Left\n140 X\n"
      "150 Escape\n152 Down\n154 Z\n156 Up\n158 Z\n161 X\n"
      "164-204 Z LShift\n214 Space\n216 Down\n218 Down\n220 Z\n222 Up\n224 Z\n227 X\n"
      "238 Z\n240 Z\n"
      "2608 Up\n2610 Z\n2613 X\n2622-2712 Z Right\n";
  // The game keeps picture handles in its record, so a replay checks against the same assets:
  // recorded and played back in a folder that has them.
  ScenarioRun run;
  const std::string data = run.dir.file("data");
  const std::string folder = data + "/replays";
  play_window_session(script, 2712, run.dir.path(), data);
  if (HasFatalFailure()) return;
  const std::vector<std::string> files = replays_oldest_first(folder);
  ASSERT_EQ(files.size(), 4u);
  const char* ends[] = {"retry", "back to the title", "game over", "window closed"};
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i]);
    EXPECT_EQ(end_of(files[i]), ends[i]);
    const RunOutput out = run.run("", {"--replay", files[i]});
    EXPECT_EQ(out.status, 0) << out.err;
    EXPECT_NE(out.out.find("the final hash match"), std::string::npos) << out.out;
  }
  // The same session kept its records: four normal plays, none cleared, the time of play only.
  const Records kept = load_records(data + "/" + RECORDS_FILE_NAME);
  EXPECT_EQ(kept.play[0].plays, 4u);
  EXPECT_EQ(kept.play[0].clears, 0u);
  EXPECT_GT(kept.play[0].frames_played, 1000u);
  EXPECT_LT(kept.play[0].frames_played, 2712u);
  EXPECT_EQ(kept.play[1].plays, 0u);
}

TEST(ReplayRecordingTest, PracticesOfAWindowSessionAreSavedMarkedAndVerify) {
  // Practice, Normal, the stage from its beginning at power 0; retried from its pause menu, then
  // left for the title from it; practised again, and the window closes during it. After each
  // end the results show, and X goes on (four iterations each).
  const std::string practice = "Down\n+2 Down\n+4 Down\n+6 Z\n+8 Z\n+10 Z\n+12 Z\n";
  std::string script;
  for (int at : {10, 268}) {
    std::string steps = practice;
    for (size_t p = steps.find('+'); p != std::string::npos; p = steps.find('+', p)) {
      const size_t end = steps.find(' ', p);
      steps.replace(p, end - p, std::to_string(at + std::stoi(steps.substr(p + 1, end - p - 1))));
    }
    script += std::to_string(at) + " " + steps;
  }
  script += "120 Escape\n122 Down\n124 Z\n126 Up\n128 Z\n131 X\n";
  script += "234 Escape\n236 Down\n238 Down\n240 Z\n242 Up\n244 Z\n247 X\n";
  ScenarioRun run;
  const std::string data = run.dir.file("data");
  play_window_session(script, 408, run.dir.path(), data);
  if (HasFatalFailure()) return;
  const std::vector<std::string> files = replays_oldest_first(data + "/replays");
  ASSERT_EQ(files.size(), 3u);
  const char* ends[] = {"retry", "back to the title", "window closed"};
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i]);
    Replay r;
    std::string error;
    ASSERT_TRUE(read_replay_file(files[i], r, error)) << error;
    EXPECT_STREQ(replay_end_name(r.end), ends[i]);
    EXPECT_EQ(r.practice.part, PART_STAGE);
    EXPECT_EQ(r.practice_result, RESULT_NONE);
    const RunOutput out = run.run("", {"--replay", files[i]});
    EXPECT_EQ(out.status, 0) << out.err;
  }
  // Practice counts no plays.
  EXPECT_EQ(load_records(data + "/" + RECORDS_FILE_NAME).play[0].plays, 0u);
}

TEST(ReplayRecordingTest, TheGoldenStageRunRecordedByTheRunnerVerifies) {
  ScenarioRun run;
  const RunOutput recorded = run.run(
      "10 Z\n12 Z\n20-18000 Z\n", {"--frames", "18000", "--god", "--no-render", "--hash",
                                   "--dump-every", "18000", "--record", run.dir.file("stage.zrp")});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  EXPECT_EQ(recorded.hash, "39722052a2b63631") << "recording changes nothing in the run";
  const std::string file = run.dir.file("stage.zrp");
  EXPECT_EQ(end_of(file), "stage clear");
  const RunOutput out = run.run("", {"--replay", file});
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_NE(out.out.find("(stage clear)"), std::string::npos) << out.out;
}

// A run recorded in-process, with one input bit changed at iteration 700: the checkpoints before
// it still match, the first after it does not.
class ReplayChangeTest : public GameTest {
 protected:
  TempDir dir;
  RunResult record_and_replay(const std::function<void(Replay&)>& change) {
    dir.write_text("script.txt", "10 Z\n12 Z\n14-1500 Z\n300-400 Left\n");
    RunOptions o;
    o.frames = 1500;
    o.input = dir.file("script.txt");
    o.record = dir.file("play.zrp");
    o.god = true;
    const RunResult recorded = run_game(o, &fake, [](const std::string&) { return true; });
    EXPECT_EQ(recorded.status, 0) << recorded.error;
    Replay r;
    std::string error;
    EXPECT_TRUE(read_replay_file(o.record, r, error)) << error;
    change(r);
    dir.write("changed.zrp", encode_replay(r));
    RunOptions check;
    check.replay = dir.file("changed.zrp");
    check.render = false;
    return run_replay(check, &fake);
  }
};

TEST_F(ReplayChangeTest, OneInputBitChangedFailsAtTheFirstCheckpointAfterIt) {
  const RunResult same = record_and_replay([](Replay&) {});
  EXPECT_EQ(same.status, 0) << same.error;

  constexpr uint32_t CHANGED_AT = 700;  // checkpoint 3 is iteration 900
  const RunResult changed = record_and_replay([](Replay& r) {
    // Split the run holding iteration CHANGED_AT around it and flip the bomb key's bit there.
    uint32_t first = 0;
    for (size_t i = 0; i < r.runs.size(); ++i) {
      if (CHANGED_AT >= first + r.runs[i].count) {
        first += r.runs[i].count;
        continue;
      }
      const InputRun run = r.runs[i];
      InputRun flipped{1, run.input};
      flipped.input.keys[45 / 32] ^= 1u << (45 % 32);
      std::vector<InputRun> parts;
      if (CHANGED_AT > first) parts.push_back({CHANGED_AT - first, run.input});
      parts.push_back(flipped);
      if (first + run.count > CHANGED_AT + 1)
        parts.push_back({first + run.count - CHANGED_AT - 1, run.input});
      r.runs.erase(r.runs.begin() + static_cast<long>(i));
      r.runs.insert(r.runs.begin() + static_cast<long>(i), parts.begin(), parts.end());
      return;
    }
  });
  EXPECT_EQ(changed.status, RUN_REPLAY_DIFFERS);
  EXPECT_NE(changed.error.find("checkpoint 3 (iteration 900)"), std::string::npos) << changed.error;
}
