/*
 * Drives run_game from start to finish against a fake platform and checks what a run leaves
 * behind: status and error, the state hash, the dump lines, the saved state and the screenshot
 * calls. A test builds its settings with options, passes them to run, then reads the dump back or
 * looks at the global game state, which still holds the last iteration. Runs that keep the default
 * dump path share one file, so a dump must be read before the next run.
 */
#include "app/runner/run.h"

#include "app/runner/state_file.h"
#include "fakes/game_fixture.h"
#include "fakes/temp_dir.h"
#include "scenario/json.h"
#include "shared/play_options.h"

namespace {

class RunTest : public GameTest {
 protected:
  TempDir dir;
  std::vector<std::string> saved;  // screenshot paths, in order
  std::vector<int> saved_at;       // global_frame when each was taken
  bool save_works = true;

  // A script goes to the one file input.txt, so a later call with a different script replaces what
  // earlier options will read. An empty script leaves that file and o.input alone.
  RunOptions options(int frames, const std::string& script = "") {
    RunOptions o;
    o.frames = frames;
    if (!script.empty()) {
      dir.write_text("input.txt", script);
      o.input = dir.file("input.txt");
    }
    o.dump = dir.file("dump.jsonl");
    o.hash = true;
    return o;
  }
  // Clears the recorded calls so that counts cover this run only; saved and saved_at keep growing
  // across runs. The callback notes a screenshot before returning save_works, so a failed attempt
  // is listed too.
  RunResult run(const RunOptions& o) {
    fake.calls.clear();
    return run_game(o, &fake, [this](const std::string& path) {
      saved.push_back(path);
      saved_at.push_back(g.global_frame);
      return save_works;
    });
  }
  std::vector<JsonValue> dump() {
    const std::vector<unsigned char> bytes = dir.read("dump.jsonl");
    return parse_dump_lines(std::string(bytes.begin(), bytes.end()));
  }
};

}  // namespace

TEST_F(RunTest, StartUpPassesThroughTheLoadingScenesToTheTitle) {
  const RunResult r = run(options(6));
  ASSERT_EQ(r.status, 0) << r.error;
  EXPECT_EQ(r.iterations, 6);
  const std::vector<JsonValue> frames = dump();
  ASSERT_EQ(frames.size(), 6u);
  // Each loading scene lasts one iteration: iteration 0 ends in scene 11 and iteration 3 in scene
  // 14, the title, which then stays.
  const int scene_after[] = {11, 12, 13, 14, 14, 14};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(frames[i]["iter"].as_int(), i);
    EXPECT_EQ(frames[i]["global_frame"].as_int(), i + 1);
    EXPECT_EQ(frames[i]["func_state"].as_int(), scene_after[i]) << i;
  }
  // The keys every later check relies on are there from the start.
  const JsonValue& f = frames[5];
  for (const char* key :
       {"stage_frame",  "difficulty", "game_over", "bright_level", "menu_cursor",   "title_cnt",
        "player",       "shots",      "enemies",   "groups",       "enemy_bullets", "boss",
        "boss_bullets", "items",      "effects",   "bomb",         "shake",         "sounds",
        "music",        "pause",      "clear_cnt", "config"})
    EXPECT_TRUE(f.has(key)) << key;
  EXPECT_EQ(f["player"]["x"].number, 192.0);
  EXPECT_EQ(f["player"]["hp"].as_int(), 50);
  EXPECT_EQ(f["boss"]["hp_max"].as_int(), 11000);
  EXPECT_EQ(f["config"]["pad"].size(), 9u);
  EXPECT_EQ(f["config"]["pad"][7].as_int(), 13);
  EXPECT_EQ(f["config"]["bgm_volume"].as_int(), 200);
  EXPECT_EQ(f["bright_level"].as_int(), 255);
}

TEST_F(RunTest, KeyHeldForThreeIterationsCountsOneTwoThree) {
  ASSERT_EQ(run(options(7, "2-4 Z\n")).status, 0);
  const std::vector<JsonValue> frames = dump();
  ASSERT_EQ(frames.size(), 7u);
  const int expected[] = {0, 0, 1, 2, 3, 0, 0};
  for (int i = 0; i < 7; ++i) {
    // The count is already 1 in the iteration the key goes down, reaches 3 in iteration 4 and is
    // back to 0 in iteration 5.
    EXPECT_EQ(frames[i]["key_hold"]["44"].as_int(), expected[i]) << i;
    EXPECT_EQ(frames[i]["pad_hold"]["4"].as_int(), expected[i]) << i;  // Z in the combined word
  }
}

TEST_F(RunTest, SameSeedSameHashAndRenderingChangesNothing) {
  const std::string script = "0-40 Z\n20-30 Left Pad5\n";
  const RunResult first = run(options(60, script));
  EXPECT_GT(fake.count("DrawImage"), 0);
  const RunResult again = run(options(60, script));
  RunOptions quiet = options(60, script);
  quiet.render = false;
  const RunResult no_render = run(quiet);
  // No drawing or presenting may reach the platform, yet the hash below must match the rendered
  // runs, so it cannot depend on either.
  EXPECT_EQ(fake.count("Draw"), 0);
  EXPECT_EQ(fake.count("PresentFrame"), 0);
  RunOptions other = options(60, script);
  other.seed = 2;
  const RunResult other_seed = run(other);

  EXPECT_EQ(first.hash, again.hash);
  EXPECT_EQ(first.hash, no_render.hash);
  EXPECT_NE(first.hash, other_seed.hash);
}

TEST_F(RunTest, DoublesReadBackExactly) {
  // Into play, then a diagonal glide so the ship's coordinates are far from round numbers.
  ASSERT_EQ(run(options(40, "6 Z\n10 Z\n12-39 Left Up LShift\n")).status, 0);
  const JsonValue last = dump().back();
  ASSERT_EQ(last["func_state"].as_int(), 100);
  // Shows that the ship has really left its start at 192; a round value would come back right even
  // from a dump with few digits.
  EXPECT_NE(g.player.x, 192.0);
  EXPECT_EQ(last["player"]["x"].number, g.player.x);
  EXPECT_EQ(last["player"]["y"].number, g.player.y);
}

TEST_F(RunTest, DumpEveryKthAndAlwaysTheLast) {
  RunOptions o = options(10);
  o.dump_every = 4;
  ASSERT_EQ(run(o).status, 0);
  std::vector<int> iters;
  for (const JsonValue& f : dump()) iters.push_back(f["iter"].as_int());
  // A line is written when iter + 1 is a multiple of 4, giving 3 and 7; iteration 9 ends the run
  // and is added although 10 is not a multiple.
  EXPECT_EQ(iters, (std::vector<int>{3, 7, 9}));
}

TEST_F(RunTest, ScreenshotsAreTakenAfterTheirIteration) {
  RunOptions o = options(5);
  // The list is out of order and names iteration 9 of a five-iteration run: shots are still taken
  // by iteration, and one that is never reached is no error.
  o.screenshots = {{3, dir.file("b.png")}, {1, dir.file("a.png")}, {9, dir.file("never.png")}};
  ASSERT_EQ(run(o).status, 0);
  EXPECT_EQ(saved, (std::vector<std::string>{dir.file("a.png"), dir.file("b.png")}));
  // global_frame is one more than the iteration just finished: 2 after iteration 1, 4 after
  // iteration 3.
  EXPECT_EQ(saved_at, (std::vector<int>{2, 4}));

  save_works = false;
  saved.clear();
  const RunResult failed = run(o);
  EXPECT_EQ(failed.status, 2);
  EXPECT_NE(failed.error.find("a.png"), std::string::npos);
  EXPECT_EQ(saved.size(), 1u);  // the run stops at the first failure
}

TEST_F(RunTest, BadInputOrOutputEndsWithStatusTwoAndOneMessage) {
  RunOptions bad_script = options(5, "0 Z\n1-2 Up\n3 Jump\n");
  RunOptions missing_script = options(5);
  missing_script.input = dir.file("nothing.txt");
  RunOptions bad_dump = options(5);
  bad_dump.dump = dir.file("no/such/dir/dump.jsonl");
  const struct {
    const char* name;
    RunOptions o;
    const char* message_part;
  } cases[] = {
      {"malformed script", bad_script, "line 3"},
      {"unreadable script", missing_script, "nothing.txt"},
      {"unwritable dump", bad_dump, "dump.jsonl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = run(c.o);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.error.find(c.message_part), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
    EXPECT_EQ(fake.count("InitLibrary"), 0);  // nothing ran
  }
}

TEST_F(RunTest, GodModeIsOnlyOnWhenAsked) {
  RunOptions o = options(1);
  o.god = true;
  run(o);
  EXPECT_TRUE(god_mode);
  // god_mode is a global still true from the run before, so run_game has to set it both ways.
  run(options(1));
  EXPECT_FALSE(god_mode);
}

TEST_F(RunTest, SavedStateIsTheRecordOfItsIterationAndDamagedFilesAreRefused) {
  RunOptions o = options(40, "6 Z\n10 Z\n12-39 Left Up LShift\n");
  o.save_state = {30, dir.file("frame.state")};
  ASSERT_EQ(run(o).status, 0);
  // Indexing by 30 works because every iteration is dumped here, so line and iteration number
  // agree.
  const JsonValue at30 = dump()[30];
  // Hides the fixture's list of the same name; this is the record loaded from the file.
  auto saved = std::make_unique<Game>();
  ASSERT_TRUE(read_state_file(dir.file("frame.state"), *saved));
  EXPECT_EQ(saved->global_frame, at30["global_frame"].as_int());
  EXPECT_EQ(saved->player.x, at30["player"]["x"].number);
  EXPECT_EQ(saved->player.y, at30["player"]["y"].number);
  EXPECT_EQ(saved->func_state, 100);

  // A file cut short, a foreign file and a missing one leave the record untouched.
  const std::vector<unsigned char> whole = dir.read("frame.state");
  dir.write_text("short.state", std::string(whole.begin(), whole.end() - 3));
  dir.write_text("other.state", "not a state file");
  const int frame_before = saved->global_frame;
  for (const char* name : {"short.state", "other.state", "missing.state"}) {
    EXPECT_FALSE(read_state_file(dir.file(name), *saved)) << name;
    EXPECT_EQ(saved->global_frame, frame_before) << name;
  }

  o.save_state.path = dir.file("no/such/dir/frame.state");
  const RunResult unwritable = run(o);
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_NE(unwritable.error.find("frame.state"), std::string::npos);
}
