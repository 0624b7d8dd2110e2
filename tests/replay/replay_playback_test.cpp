// Replays doctored after recording, played back by the runner: the input ends where the play ends,
// whatever the file holds after it, and nothing of the player's is written meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/runner/input_script.h"
#include "record/game.h"
#include "record/scenes.h"
#include "replay/replay_fixture.h"
#include "scenario/run_helper.h"
#include "session/replay_check.h"

namespace {

// A normal game, left for the title through the pause menu (iteration 30); then on the title the
// volume screen, five steps down on the music and back (which saves the settings), and last the
// title's Exit.
const char kScript[] =
    "6 Z\n10 Z\n"
    "20 Escape\n22 Down\n24 Down\n26 Z\n28 Up\n30 Z\n"
    "40 Down\n42 Z\n44 Z\n46 Left\n48 Left\n50 Left\n52 Left\n54 Left\n56 Down\n58 Down\n60 Z\n"
    "66 X\n68 Up\n70 Z\n";
constexpr int SCRIPT_ITERATIONS = 80;

class ReplayPlaybackTest : public ::testing::Test {
 protected:
  ScenarioRun run;
  Replay recorded;
  InputScript script;
  int first = 0;  // the script's iteration that is the replay's first

  void SetUp() override {
    const RunOutput out = run.run(kScript, {"--frames", std::to_string(SCRIPT_ITERATIONS),
                                            "--record", run.dir.file("play.zrp")});
    ASSERT_EQ(out.status, 0) << out.err;
    ASSERT_TRUE(run.dir.exists("configdata.dat")) << "the script saves the settings when played";
    std::filesystem::remove(run.dir.file("configdata.dat"));
    std::string error;
    ASSERT_TRUE(read_replay_file(run.dir.file("play.zrp"), recorded, error)) << error;
    ASSERT_EQ(recorded.end, ReplayEnd::Title);
    ASSERT_TRUE(parse_input_script(kScript, script, error)) << error;
    // The dump line of an iteration holds the state after it: play runs from the one after the
    // first in play.
    while (out.frames[first]["func_state"].as_int() != 100) ++first;
    ++first;
  }

  // Plays `replay` back as a file in the run's folder.
  RunOutput play(const Replay& replay) const {
    run.dir.write("doctored.zrp", encode_replay(replay));
    return run.run("", {"--replay", run.dir.file("doctored.zrp")});
  }

  // The recorded replay with the script's input after its end appended, up to `end` of the
  // script's iterations.
  Replay with_input_after_its_end(int end) const {
    Replay r = recorded;
    for (int iter = first + static_cast<int>(r.iterations); iter < end; ++iter) {
      const InputFrame in = input_frame_of(script.held_at(iter));
      if (r.runs.back().input == in)
        r.runs.back().count += 1;
      else
        r.runs.push_back({1, in});
      r.iterations += 1;
    }
    r.checkpoints.resize(r.iterations / REPLAY_CHECKPOINT_INTERVAL, 0);
    return r;
  }
};

}  // namespace

TEST_F(ReplayPlaybackTest, TheRecordingItselfVerifies) {
  const RunOutput out = run.run("", {"--replay", run.dir.file("play.zrp")});
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_NE(out.out.find("(back to the title), 0 checkpoints and the final hash match"),
            std::string::npos)
      << out.out;
}

TEST_F(ReplayPlaybackTest, DoctoredEndsAreMismatchesAndWriteNothing) {
  const std::string ended_at =
      "the play ended (back to the title) in iteration " + std::to_string(recorded.iterations);
  struct Case {
    const char* name;
    std::function<Replay()> doctor;
    std::string says;
  };
  const Case cases[] = {
      // The input goes on into the volume screen, whose back item saves the settings.
      {"input after the end into the options", [&] { return with_input_after_its_end(62); },
       ended_at + ", the file holds " + std::to_string(62 - first) + " iterations"},
      // The input picks Exit on the title: the game stops long before the file's end.
      {"input after the end into the title's Exit",
       [&] {
         Replay r = with_input_after_its_end(SCRIPT_ITERATIONS);
         r.runs.back().count += 1000;
         r.iterations += 1000;
         r.checkpoints.resize(r.iterations / REPLAY_CHECKPOINT_INTERVAL, 0);
         return r;
       },
       ended_at},
      {"an end the play did not reach",
       [&] {
         Replay r = recorded;
         r.end = ReplayEnd::GameOver;
         return r;
       },
       ended_at},
      {"a play cut off from outside that the game ended itself",
       [&] {
         Replay r = recorded;
         r.end = ReplayEnd::WindowClosed;
         return r;
       },
       ended_at},
      {"an end place the play did not reach",
       [&] {
         Replay r = recorded;
         r.end_stage_frame += 1;
         return r;
       },
       "its header says"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunOutput out = play(c.doctor());
    EXPECT_EQ(out.status, 3) << out.err;
    EXPECT_NE(out.err.find(c.says), std::string::npos) << out.err;
    EXPECT_EQ(out.out.find("match"), std::string::npos) << out.out;
    EXPECT_FALSE(run.dir.exists("configdata.dat")) << "a replay never saves the settings";
  }
}

TEST_F(ReplayPlaybackTest, AGameEndThatComesTooLateIsAMismatch) {
  // The play is recorded as ending in its last iteration, but the file stops one iteration short.
  Replay r = recorded;
  r.runs.back().count -= 1;
  if (r.runs.back().count == 0) r.runs.pop_back();
  r.iterations -= 1;
  const RunOutput out = play(r);
  EXPECT_EQ(out.status, 3) << out.err;
  EXPECT_NE(out.err.find("the play was still going after its last iteration"), std::string::npos)
      << out.err;
}

// A start state changed field by field and sealed again as the reader checks it: refused before
// the first iteration with exit 2 and one sentence naming the field, instead of indexing outside
// a table.
TEST_F(ReplayPlaybackTest, DoctoredStartStatesAreRefusedNamingTheField) {
  struct Case {
    std::function<void(Game&)> doctor;
    const char* field;
  };
  const Case cases[] = {
      {[](Game& s) {
         s.enemy_burst[0] = Burst{1, -2000000000, 10, 10};
       },
       "enemy_burst[0].cnt"},
      {[](Game& s) {
         s.boss_burst[3] = Burst{1, 62, 10, 10};
       },
       "boss_burst[3].cnt"},
      {[](Game& s) { s.effect[2].flag = 1, s.effect[2].kind = 2; }, "effect[2].kind"},
      {[](Game& s) { s.enemy[4].dir_shown = 3; }, "enemy[4].dir_shown"},
      {[](Game& s) { s.enemy[0].pattern = -1; }, "enemy[0].pattern"},
      {[](Game& s) { s.enemy[1].item[2] = 2; }, "enemy[1].item"},
      {[](Game& s) { s.key_hold[44] = -5; }, "key_hold[44]"},
      {[](Game& s) { s.player.image = 6; }, "player.image"},
      {[](Game& s) { s.boss_active = 1, s.boss_phase = 7; }, "boss_phase"},
      {[](Game& s) { s.boss_phase = 6, s.stage_frame = 3000; }, "first frame of a play"},
      {[](Game& s) { s.boss_last_phase[1] = 9; }, "boss_last_phase"},
      {[](Game& s) { s.bullet_kind[1].range = 1e-300; }, "bullet_kind"},
      {[](Game& s) { s.boss_group.bullet[5].flag = 1, s.boss_group.bullet[5].color = 5; },
       "bullet[5].color"},
      {[](Game& s) { s.bullet_group[2].owner = 30; }, "bullet_group[2].owner"},
      {[](Game& s) { s.player_shot[0].speed = 1e300; }, "player_shot[0].speed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Replay r = recorded;
    Game& s = *reinterpret_cast<Game*>(r.start_state.data());
    c.doctor(s);
    r.start_hash = digest_bytes(r.start_state.data(), r.start_state.size());
    const RunOutput out = play(r);
    EXPECT_EQ(out.status, 2) << out.err;
    EXPECT_NE(out.err.find(c.field), std::string::npos) << out.err;
    EXPECT_EQ(std::count(out.err.begin(), out.err.end(), '\n'), 1) << out.err;
  }
}

// Words from a file or its path reach the terminal escaped: a game version or a file name made of
// escape sequences cannot retitle or clear it, nor forge a line of its own.
TEST_F(ReplayPlaybackTest, WhatComesFromAFileIsPrintedEscaped) {
  Replay r = recorded;
  std::memset(r.game_version, 0, sizeof r.game_version);
  std::memcpy(r.game_version, "\x1b]0;PWNED\a\x1b[2J", 14);
  run.dir.write("version.zrp", encode_replay(r));
  const RunOutput version = run.run("", {"--replay", run.dir.file("version.zrp")});
  EXPECT_EQ(version.status, 2) << version.err;
  EXPECT_NE(version.err.find("version \\x1B]0;PWNED\\x07\\x1B[2J of the game"), std::string::npos)
      << version.err;

  run.dir.write("line\nforged\x1b[2J.zrp", encode_replay(recorded));
  const RunOutput path = run.run("", {"--replay", run.dir.file("line\nforged\x1b[2J.zrp")});
  EXPECT_EQ(path.status, 0) << path.err;
  EXPECT_NE(path.out.find("line\\x0Aforged\\x1B[2J.zrp: "), std::string::npos) << path.out;
  for (const std::string* text : {&version.err, &path.out})
    EXPECT_EQ(
        std::count_if(text->begin(), text->end(), [](char c) { return c == '\x1b' || c == '\a'; }),
        0);
}

// Watched in the game or in the runner's window, a replay runs through the play's own pause menu
// unseen, but shows the menu at the end of the ships, where the play goes on or ends.
TEST(ReplayUnseenTest, OnlyThePlaysOwnPauseMenuPassesUnseen) {
  struct Case {
    int scene;
    int game_over;
    bool unseen;
  };
  const Case cases[] = {
      {SCENE_PAUSE, 0, true},
      {SCENE_PAUSE, 1, false},
      {SCENE_PLAY, 0, false},
      {SCENE_STAGE_CLEAR, 0, false},
  };
  for (const Case& c : cases) {
    g.func_state = c.scene;
    g.game_over = c.game_over;
    EXPECT_EQ(replay_passes_unseen(), c.unseen) << c.scene << " " << c.game_over;
  }
  g = Game{};
}
