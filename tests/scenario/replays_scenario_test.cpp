// The Replays screen through the runner: the list newest first with damaged and foreign files
// kept apart, watching one at 4x with its pause menu and back, and deleting one with the
// question first. Watching writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "files/replay_file.h"
#include "record/scenes.h"
#include "replay/replay_fixture.h"
#include "scenario/run_helper.h"

namespace {

std::string line(int iter, const char* keys) {
  return std::to_string(iter) + " " + keys + "\n";
}

// Title: down four times to Replays, confirm at 18.
std::string to_the_list() {
  return line(10, "Down") + line(12, "Down") + line(14, "Down") + line(16, "Down") + line(18, "Z");
}

std::vector<std::string> files_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ReplaysScenario : public ::testing::Test {
 protected:
  ScenarioRun run;
  std::string folder;
  std::vector<char> good;

  void SetUp() override {
    // A short normal play recorded by the runner, 400 iterations.
    const RunOutput recorded = run.run("10 Z\n12 Z\n14-400 Z\n100-160 Left\n",
                                       {"--frames", "420", "--no-render", "--dump-every", "420",
                                        "--record", run.dir.file("p.zrp")});
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    std::ifstream in(run.dir.file("p.zrp"), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(good.size(), 16u);
    folder = run.dir.file("replays");
    std::filesystem::create_directory(folder);
    write("20261201-100000.zrp", good);
    write("20261202-100000-2.zrp", good);
    write("20261202-100000.zrp", good);
    std::vector<char> foreign = good;
    foreign[8] = 9;  // another format version
    write("20261130-100000.zrp", foreign);
    write("20261203-100000.zrp", std::vector<char>(good.begin(), good.begin() + good.size() / 2));
    write("notes.txt", {'h', 'i'});  // not a replay: not listed
  }

  void write(const std::string& name, const std::vector<char>& bytes) const {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
};

}  // namespace

TEST_F(ReplaysScenario, ListsNewestFirstWithDamagedAndForeignFilesApart) {
  const RunOutput out = run.run(to_the_list() + line(22, "X"), {"--frames", "26"});
  ASSERT_EQ(out.status, 0) << out.err;
  ASSERT_EQ(out.frames[18]["func_state"].as_int(), SCENE_REPLAYS);
  const JsonValue& list = out.frames[20]["replay_list"];
  struct Row {
    const char* when;
    const char* state;
  };
  // The list reads headers alone: the file cut in half shows as a replay until it is chosen.
  const Row expected[] = {
      {"2026-12-03 10:00:00", "playable"},      {"2026-12-02 10:00:00", "playable"},
      {"2026-12-02 10:00:00", "playable"},      {"2026-12-01 10:00:00", "playable"},
      {"2026-11-30 10:00:00", "other version"},
  };
  ASSERT_EQ(list["entries"].size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(list["entries"][i]["when"].text, expected[i].when) << i;
    EXPECT_EQ(list["entries"][i]["state"].text, expected[i].state) << i;
  }
  EXPECT_EQ(list["entries"][1]["end"].text, "end of the run");
  // Recorded from the play's first frame (iteration 13) to the end of the run.
  EXPECT_EQ(list["entries"][1]["iterations"].as_int(), 420 - 13);
  // Cancel goes back to the title.
  EXPECT_EQ(out.frames[24]["func_state"].as_int(), SCENE_TITLE);
}

// Chosen, the file cut in half is refused: its row says damaged and why, and watching never
// begins; a second confirm on it does nothing.
TEST_F(ReplaysScenario, ARowThatCannotBeWatchedSaysWhy) {
  const RunOutput out = run.run(to_the_list() + line(22, "Z") + line(26, "Z"), {"--frames", "30"});
  ASSERT_EQ(out.status, 0) << out.err;
  for (int i = 22; i < 30; ++i) ASSERT_FALSE(out.frames[i].has("watch")) << i;
  const JsonValue& row = out.frames[24]["replay_list"]["entries"][0];
  EXPECT_EQ(row["state"].text, "damaged");
  EXPECT_EQ(row["reason"].text, "it is cut short or damaged");
  EXPECT_EQ(out.frames[29]["func_state"].as_int(), SCENE_REPLAYS);
}

// A shared replay whose input walks on past the play's end (back to the title, then into the
// Replays screen to delete two files) while its header claims the window was closed: watched,
// it stops where the play ended, says so, the list marks it, and nothing is deleted.
TEST_F(ReplaysScenario, AReplayThatLeavesItsPlayStopsThereAndIsMarked) {
  // A play back to the title from the pause menu.
  const RunOutput recorded = run.run(
      "10 Z\n12 Z\n14-100 Z\n120 Escape\n122 Down\n124 Down\n126 Z\n128 Up\n130 Z\n",
      {"--frames", "140", "--no-render", "--dump-every", "140", "--record", run.dir.file("t.zrp")});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  Replay r;
  std::string error;
  ASSERT_TRUE(read_replay_file(run.dir.file("t.zrp"), r, error)) << error;
  ASSERT_EQ(r.end, ReplayEnd::Title);
  EXPECT_EQ(r.iterations - r.played, 10u) << "the ten iterations in the pause menu";
  const uint32_t play_end = r.iterations;
  const auto add = [&r](uint32_t count, std::initializer_list<int> keys) {
    r.runs.push_back(InputRun{count, input_with_keys(keys)});
    r.iterations += count;
  };
  add(60, {});
  for (int k = 0; k < 4; ++k) {
    add(2, {KEY_DOWN});
    add(4, {});
  }
  add(2, {KEY_Z});
  add(10, {});
  for (int k = 0; k < 2; ++k) {
    add(2, {KEY_LSHIFT});
    add(4, {});
    add(2, {KEY_UP});
    add(4, {});
    add(2, {KEY_Z});
    add(4, {});
  }
  r.end = ReplayEnd::WindowClosed;
  const std::vector<unsigned char> bytes = encode_replay(r);
  write("20261204-100000.zrp", std::vector<char>(bytes.begin(), bytes.end()));
  const std::vector<std::string> before = files_in(folder);

  const RunOutput out =
      run.run(to_the_list() + line(22, "Z") + line(420, "Z") + line(424, "Z"), {"--frames", "430"});
  ASSERT_EQ(out.status, 0) << out.err;
  int ended_at = -1;
  for (size_t i = 22; i < out.frames.size() && ended_at < 0; ++i) {
    const JsonValue& f = out.frames[i];
    if (f.has("watch") && f["watch"]["ended"].as_int() == 1) {
      ended_at = static_cast<int>(i);
      EXPECT_EQ(f["watch"]["done"].as_int(), static_cast<long long>(play_end));
      EXPECT_EQ(f["watch"]["differs"].as_int(), 1);
    }
  }
  ASSERT_GT(ended_at, 0) << "the watch stopped";
  const JsonValue& row = out.frames[422]["replay_list"]["entries"][0];
  EXPECT_EQ(row["state"].text, "does not play as recorded");
  EXPECT_NE(row["reason"].text.find("the play ended (back to the title) in iteration " +
                                    std::to_string(play_end)),
            std::string::npos)
      << row["reason"].text;
  EXPECT_FALSE(out.frames[426].has("watch")) << "a marked row is not watched again";
  EXPECT_EQ(files_in(folder), before);
}

TEST_F(ReplaysScenario, WatchingAtFourTimesPausesAndGoesBackToTheListWritingNothing) {
  const std::vector<std::string> before = files_in(folder);
  // Down to the newest playable one, watch it; hold X (4x) for ten frames, then pause and pick
  // Back to list (down twice).
  std::string script = to_the_list() + line(22, "Down") + line(24, "Z");
  script += "30-39 X\n" + line(50, "Escape") + line(52, "Down") + line(54, "Down") + "56-59 Z\n";
  const RunOutput out = run.run(script, {"--frames", "60"});
  ASSERT_EQ(out.status, 0) << out.err;
  const std::vector<JsonValue>& f = out.frames;
  ASSERT_TRUE(f[26].has("watch")) << "watching began";
  const int at_29 = f[29]["watch"]["done"].as_int();
  EXPECT_EQ(f[30]["watch"]["speed"].as_int(), 4);
  EXPECT_EQ(f[39]["watch"]["done"].as_int(), at_29 + 40);
  EXPECT_EQ(f[45]["watch"]["done"].as_int(), at_29 + 40 + 6);
  EXPECT_EQ(f[50]["watch"]["paused"].as_int(), 1);
  EXPECT_EQ(f[53]["watch"]["done"].as_int(), f[50]["watch"]["done"].as_int()) << "paused";
  EXPECT_FALSE(f[56].has("watch"));
  EXPECT_EQ(f[56]["func_state"].as_int(), SCENE_REPLAYS);
  EXPECT_EQ(f[56]["replay_list"]["cursor"].as_int(), 1) << "back where it was";
  // Z held on from Back to list is no new press on the list: watching does not begin again.
  for (int i = 57; i < 60; ++i) EXPECT_FALSE(f[i].has("watch")) << i;
  EXPECT_EQ(files_in(folder), before);
  EXPECT_FALSE(run.dir.exists("records.dat"));
}

TEST_F(ReplaysScenario, AWatchedReplayEndsOnItsLastScreenThenTheList) {
  // 4x until the end; the last screen stays until a key is pressed.
  std::string script = to_the_list() + line(22, "Down") + line(24, "Z") + "30-200 X\n";
  script += line(260, "Z");
  const RunOutput out = run.run(script, {"--frames", "320"});
  ASSERT_EQ(out.status, 0) << out.err;
  int ended_at = -1, back_at = -1;
  for (size_t i = 24; i < out.frames.size(); ++i) {
    const JsonValue& f = out.frames[i];
    if (ended_at < 0 && f.has("watch") && f["watch"]["ended"].as_int() == 1) {
      ended_at = static_cast<int>(i);
      EXPECT_EQ(f["watch"]["done"].as_int(), f["watch"]["iterations"].as_int());
    }
    if (ended_at >= 0 && back_at < 0 && !f.has("watch")) back_at = static_cast<int>(i);
  }
  ASSERT_GT(ended_at, 0);
  ASSERT_GT(back_at, ended_at);
  EXPECT_LT(ended_at, 200);
  EXPECT_EQ(back_at, 260);
  EXPECT_EQ(out.frames[back_at]["func_state"].as_int(), SCENE_REPLAYS);
}

TEST_F(ReplaysScenario, DeletingAsksFirst) {
  // Shift on the newest playable: No (the default) keeps it; again, up to Yes, deletes it.
  std::string script = to_the_list() + line(22, "Down") + line(24, "LShift") + line(26, "Z");
  script += line(28, "LShift") + line(30, "Up") + line(32, "Z");
  const RunOutput out = run.run(script, {"--frames", "36"});
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.frames[24]["replay_list"]["delete_open"].as_int(), 1);
  EXPECT_EQ(out.frames[26]["replay_list"]["entries"].size(), 5u);
  EXPECT_EQ(out.frames[32]["replay_list"]["entries"].size(), 4u);
  EXPECT_FALSE(std::filesystem::exists(folder + "/20261202-100000-2.zrp"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/20261202-100000.zrp"));
}

// Each row says how its play ended, from the header alone: where a game over came, what a
// practice practised and how it went.
TEST_F(ReplaysScenario, EachRowSaysHowItsPlayEnded) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  Replay base;
  std::string error;
  ASSERT_TRUE(read_replay_file(run.dir.file("p.zrp"), base, error)) << error;
  struct Case {
    std::function<void(Replay&)> header;
    const char* how;
    bool version_2 = false;
  };
  const auto ended = [](ReplayEnd end, int stage_frame, int boss_phase) {
    return [=](Replay& r) {
      r.end = end;
      r.end_stage_frame = stage_frame;
      r.end_boss_phase = static_cast<int8_t>(boss_phase);
    };
  };
  const auto practice = [](int part, ReplayEnd end, int result, bool taken_over = false) {
    return [=](Replay& r) {
      r.practice = PracticeMark{part, 100, taken_over};
      r.end = end;
      r.practice_result = result;
    };
  };
  const Case cases[] = {
      {ended(ReplayEnd::GameOver, 5000, 2), "Game over at boss phase 3"},
      {ended(ReplayEnd::GameOver, 83 * 60 + 59, -1), "Game over at 1:23 of the stage"},
      {ended(ReplayEnd::GameOver, 1, -1), "Game over", true},
      {ended(ReplayEnd::StageClear, 9000, -1), "Stage clear"},
      {ended(ReplayEnd::Title, 700, -1), "Back to the title"},
      {ended(ReplayEnd::Retry, 700, -1), "Retried"},
      {practice(PART_PHASE_FIRST + 5, ReplayEnd::PracticeEnd, RESULT_TIMED_OUT),
       "Practice, Boss phase 6: timed out"},
      {practice(PART_FIRST_APPEARANCE, ReplayEnd::PracticeEnd, RESULT_CAPTURED),
       "Practice, The boss's first appearance: captured"},
      {practice(PART_STAGE, ReplayEnd::PracticeEnd, RESULT_REACHED),
       "Practice, The stage from its beginning: reached the boss"},
      {practice(PART_PHASE_FIRST, ReplayEnd::Title, RESULT_NONE), "Practice, Boss phase 1: left"},
      {practice(PART_PHASE_FIRST, ReplayEnd::Retry, RESULT_NONE),
       "Practice, Boss phase 1: retried"},
      {practice(PART_PHASE_FIRST + 2, ReplayEnd::PracticeEnd, RESULT_LOST, true),
       "From a replay, Boss phase 3: lost"},
  };
  const int count = static_cast<int>(std::size(cases));
  for (int i = 0; i < count; ++i) {
    Replay r = base;
    cases[i].header(r);
    std::vector<unsigned char> bytes = encode_replay(r);
    if (cases[i].version_2) bytes = as_version_2(bytes);
    // Named so that the first case is the newest.
    write("202612" + std::to_string(30 - i) + "-100000.zrp",
          std::vector<char>(bytes.begin(), bytes.end()));
  }
  const RunOutput out = run.run(to_the_list(), {"--frames", "22", "--language", "en"});
  ASSERT_EQ(out.status, 0) << out.err;
  const JsonValue& entries = out.frames[20]["replay_list"]["entries"];
  ASSERT_EQ(entries.size(), std::size(cases));
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(entries[i]["state"].text, "playable") << i;
    EXPECT_EQ(entries[i]["how"].text, cases[i].how) << i;
  }
}

// A full folder: the newest hundred are listed, and the rows shown follow the cursor as it wraps
// and walks down.
TEST_F(ReplaysScenario, AHundredReplaysScrollWithTheCursor) {
  for (int i = 0; i < 101; ++i) {
    char name[32];
    snprintf(name, sizeof name, "202701%02d-%02d0000.zrp", 1 + i / 24, i % 24);
    write(name, good);
  }
  // Up from the first row wraps to the last; down from there back to the first, then 15 more.
  std::string script = to_the_list() + line(22, "Up") + line(24, "Down");
  for (int k = 0; k < 15; ++k) script += line(26 + 2 * k, "Down");
  const RunOutput out = run.run(script, {"--frames", "60"});
  ASSERT_EQ(out.status, 0) << out.err;
  const JsonValue& first = out.frames[20]["replay_list"];
  ASSERT_EQ(first["entries"].size(), 100u);
  EXPECT_EQ(first["entries"][0]["when"].text, "2027-01-05 04:00:00");
  struct Step {
    int iteration, cursor, top;
  };
  for (const Step& s :
       {Step{20, 0, 0}, Step{22, 99, 88}, Step{24, 0, 0}, Step{40, 8, 0}, Step{56, 15, 4}}) {
    const JsonValue& list = out.frames[s.iteration]["replay_list"];
    EXPECT_EQ(list["cursor"].as_int(), s.cursor) << s.iteration;
    EXPECT_EQ(list["top"].as_int(), s.top) << s.iteration;
  }
}
