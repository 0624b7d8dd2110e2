// The runner end to end: the real program on the headless platform, scripts in, dump lines out.
#include <gtest/gtest.h>

#include "record/scenes.h"
#include "scenario/run_helper.h"

namespace {

// Each distinct func_state in the order the dump shows them.
std::vector<int> scenes_seen(const std::vector<JsonValue>& frames) {
  std::vector<int> out;
  for (const JsonValue& f : frames) {
    const int scene = f["func_state"].as_int();
    // Only the last entry is compared, so a run of equal scenes becomes one entry, but a scene the
    // game comes back to later is listed again: 14, 14, 100, 14 gives 14, 100, 14.
    if (out.empty() || out.back() != scene) out.push_back(scene);
  }
  return out;
}

// Start a game on the title (iteration 6), pick a difficulty, confirm (10), then move and fire.
const char kPlayScript[] =
    "6 Z\n"
    "10 Z\n"
    "12-200 Z\n"
    "40-80 Left\n"
    "90-140 Right Up\n"
    "150-170 X\n";

}  // namespace

TEST(RunnerScenarioTest, StartUpReachesTheTitleAndADifficultyLeadsIntoPlay) {
  ScenarioRun run;
  const RunOutput out = run.run("6 Z\n8 Down\n10 Z\n", {"--frames", "20"});
  ASSERT_EQ(out.status, 0) << out.err;
  // The count is asserted, not just expected, because the checks below index up to frame 19 and a
  // short dump would be read past its end.
  ASSERT_EQ(out.frames.size(), 20u);
  EXPECT_EQ(scenes_seen(out.frames), (std::vector<int>{11, 12, 13, 14, 15, 100}));
  const JsonValue& play = out.frames[19];
  EXPECT_EQ(play["difficulty"].as_int(), 1);
  EXPECT_EQ(play["player"]["hp"].as_int(), 80);
  EXPECT_EQ(play["player"]["x"].number, 192.0);
  // The confirm in iteration 10 enters play with stage_frame 1, and nine more iterations bring it
  // to 10 by iteration 19.
  EXPECT_EQ(play["stage_frame"].as_int(), 10);  // 1 at the start, one step per play frame
  for (int i = 0; i < 20; ++i) EXPECT_EQ(out.frames[i]["iter"].as_int(), i);
  // Without the linked img/ and sound/ these checks are left out, so the test still covers the
  // scenes when the build has no assets.
  if (run.has_assets()) {
    EXPECT_EQ(out.frames[5]["music"].text, "title");
    EXPECT_EQ(out.frames[6]["sounds"][0].as_int(), SE_CONFIRM);
    EXPECT_TRUE(play["music"].is_null());
  }
}

TEST(RunnerScenarioTest, HardGameThenTitleThenNormalGameHasNormalHp) {
  ScenarioRun run;
  // The presses are one iteration long with a gap of at least one iteration between them, so a
  // key's hold count is back at 0 before the next press.
  const std::string script =
      "6 Z\n8 Down\n10 Z\n"            // a hard game
      "20 Escape\n22 Down\n24 Down\n"  // pause, cursor to the title item
      "26 Z\n28 Up\n30 Z\n"            // confirm, yes
      "32 Z\n34 Z\n";                  // start again, normal
  const RunOutput out = run.run(script, {"--frames", "40"});
  ASSERT_EQ(out.status, 0) << out.err;
  ASSERT_EQ(out.frames.size(), 40u);
  EXPECT_EQ(out.frames[19]["player"]["hp"].as_int(), 80);
  EXPECT_EQ(out.frames[30]["func_state"].as_int(), 14);
  // Confirming the way out in iteration 30 already puts the stage counter back to 1, before the
  // second game is started in 34.
  EXPECT_EQ(out.frames[30]["stage_frame"].as_int(), 1);
  EXPECT_EQ(out.frames[39]["func_state"].as_int(), 100);
  EXPECT_EQ(out.frames[39]["difficulty"].as_int(), 0);
  // The first game had 80 here, so 50 shows that the hard value was not carried over the title
  // into the normal game.
  EXPECT_EQ(out.frames[39]["player"]["hp"].as_int(), 50);
}

TEST(RunnerScenarioTest, KeyHeldForThreeIterations) {
  ScenarioRun run;
  // The first line is a comment the script reader has to skip. The range 2-4 includes both ends,
  // which makes three iterations.
  const RunOutput out = run.run("# hold Z\n2-4 Z\n", {"--frames", "7"});
  ASSERT_EQ(out.status, 0) << out.err;
  ASSERT_EQ(out.frames.size(), 7u);
  // The count is already 1 in the iteration the key goes down, and falls to 0 in the first
  // iteration without it, with no trailing frame.
  const int expected[] = {0, 0, 1, 2, 3, 0, 0};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(out.frames[i]["key_hold"]["44"].as_int(), expected[i]) << "iteration " << i;
}

TEST(RunnerScenarioTest, RunsRepeatBySeedAndDrawingDoesNotChangeTheState) {
  ScenarioRun run;
  // Lines are dumped for iterations 99, 199, 299 and 399, so frames.back() is the state at the
  // very end of the run.
  const std::vector<std::string> base = {"--frames", "400", "--hash", "--dump-every", "100"};
  auto with = [&](std::initializer_list<const char*> extra) {
    std::vector<std::string> args = base;
    args.insert(args.end(), extra.begin(), extra.end());
    return run.run(kPlayScript, args);
  };
  const RunOutput first = with({"--seed", "7"});
  const RunOutput again = with({"--seed", "7"});
  const RunOutput quiet = with({"--seed", "7", "--no-render"});
  const RunOutput other = with({"--seed", "8"});
  for (const RunOutput* r : {&first, &again, &quiet, &other}) {
    ASSERT_EQ(r->status, 0) << r->err;
    // The helper leaves the hash empty when the runner prints none. Empty strings would compare
    // equal below, so the length has to be settled first.
    ASSERT_EQ(r->hash.size(), 16u) << r->out;
  }
  EXPECT_EQ(first.frames.back()["func_state"].as_int(), 100);
  EXPECT_EQ(first.hash, again.hash);
  EXPECT_EQ(first.hash, quiet.hash);
  // A different seed must change the hash. Without this, a hash that ignored the state would
  // satisfy both equalities above.
  EXPECT_NE(first.hash, other.hash);
}

TEST(RunnerScenarioTest, ScreenshotIsAPictureOfTheScreen) {
  ScenarioRun run;
  const std::string shot = run.dir.file("title.png");
  // Iterations count from 0, so 5 is the last of the six that run.
  const RunOutput out = run.run("", {"--frames", "6", "--screenshot", "5:" + shot});
  ASSERT_EQ(out.status, 0) << out.err;
  const std::vector<unsigned char> png = run.dir.read("title.png");
  // 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type, and 4 each for width
  // and height. The reads below go up to png[23] and rely on this.
  ASSERT_GE(png.size(), 24u);
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
  // The header chunk's width and height, big-endian.
  EXPECT_EQ(png[16] << 24 | png[17] << 16 | png[18] << 8 | png[19], 640);
  // 480 is stored as 0, 0, 1, 224, which is 1 << 8 | 224.
  EXPECT_EQ(png[20] << 24 | png[21] << 16 | png[22] << 8 | png[23], 480);
}

// The runner's pictures do not depend on the desktop: Japanese whatever LANG says, English only
// when asked. The Button Config page is where the words differ most.
TEST(RunnerScenarioTest, DrawsJapaneseUnlessAskedForEnglish) {
  ScenarioRun run;
  const std::string script = "12 Down\n14 Z\n20 Down\n22 Z\n";
  // The checks inside are EXPECT and not ASSERT because a gtest ASSERT returns without a value,
  // which a lambda returning the picture's bytes cannot do.
  const auto shot = [&](const std::string& name, std::vector<std::string> more) {
    std::vector<std::string> args = {"--frames", "30", "--screenshot", "29:" + run.dir.file(name)};
    args.insert(args.end(), more.begin(), more.end());
    const RunOutput out = run.run(script, args);
    EXPECT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(out.err, "") << "every catalogue is found beside the runner";
    EXPECT_EQ(out.frames.back()["func_state"].as_int(), SCENE_BUTTONS)
        << "on the Button Config page";
    return run.dir.read(name);
  };
  const char* kept_lang = std::getenv("LANG");
  // The text is copied because setenv and unsetenv may invalidate the pointer getenv returned.
  // Afterwards the pointer only tells whether the variable was set.
  const std::string saved_lang = kept_lang != nullptr ? kept_lang : "";
  const char* kept_all = std::getenv("LC_ALL");
  const std::string saved_all = kept_all != nullptr ? kept_all : "";
  // LC_ALL takes precedence over LANG in locale lookup, so it has to go for the LANG values below
  // to matter. The runner is started through std::system and inherits this process's environment.
  unsetenv("LC_ALL");
  setenv("LANG", "en_US.UTF-8", 1);
  const std::vector<unsigned char> by_default = shot("default.png", {});
  setenv("LANG", "ja_JP.UTF-8", 1);
  const std::vector<unsigned char> japanese = shot("ja.png", {"--language", "ja"});
  // LANG is still Japanese here, so the option is tested against the desktop's language, just as
  // the default was tested under an English one.
  const std::vector<unsigned char> english = shot("en.png", {"--language", "en"});
  kept_lang != nullptr ? setenv("LANG", saved_lang.c_str(), 1) : unsetenv("LANG");
  if (kept_all != nullptr) setenv("LC_ALL", saved_all.c_str(), 1);
  // Two empty reads would be equal, so the comparison below means something only when there is a
  // picture.
  EXPECT_FALSE(japanese.empty());
  EXPECT_EQ(by_default, japanese);
  EXPECT_NE(english, japanese);
}

TEST(RunnerScenarioTest, BadInputEndsWithStatusTwoAndOneMessage) {
  ScenarioRun run;
  const struct {
    const char* name;
    // When empty, the helper passes no --input of its own, which lets the unreadable-script case
    // supply one in args.
    std::string script;
    std::vector<std::string> args;
    const char* message_part;
  } cases[] = {
      {"malformed script", "0 Z\n# fine\n2 Jump\n", {"--frames", "5"}, "line 3"},
      {"no --frames", "", {}, "--frames"},
      {"unknown option", "", {"--frames", "5", "--fast"}, "--fast"},
      {"bad number", "", {"--frames", "many"}, "many"},
      {"unreadable script", "", {"--frames", "5", "--input", "/nonexistent/in.txt"}, "in.txt"},
      {"unwritable dump", "", {"--frames", "5", "--dump", "/nonexistent/d.jsonl"}, "d.jsonl"},
      {"unwritable screenshot",
       "",
       {"--frames", "5", "--screenshot", "2:/nonexistent/s.png"},
       "s.png"},
      {"window without drawing", "", {"--frames", "5", "--window", "--no-render"}, "--no-render"},
      {"window screenshot",
       "",
       {"--frames", "5", "--window", "--screenshot", "2:s.png"},
       "--window"},
      {"frame times headless", "", {"--frames", "5", "--frame-times", "t.txt"}, "--window"},
      {"save-state without a file", "", {"--frames", "5", "--save-state", "3"}, "--save-state"},
      {"unknown language", "", {"--frames", "5", "--language", "fr"}, "fr"},
      {"unwritable state",
       "",
       {"--frames", "5", "--save-state", "2:/nonexistent/f.state"},
       "f.state"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunOutput out = run.run(c.script, c.args);
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.err.find(c.message_part), std::string::npos) << out.err;
    // One newline means one line of message, with no usage text or second error after it.
    EXPECT_EQ(std::count(out.err.begin(), out.err.end(), '\n'), 1) << out.err;
  }
}

TEST(RunnerScenarioTest, WindowWithoutADisplayNamesTheCause) {
  ScenarioRun run;
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY"};
  std::string kept[2];
  bool was_set[2] = {};
  for (int i = 0; i < 2; ++i) {
    const char* value = std::getenv(names[i]);
    // Remembered apart from the text, so that a variable set to an empty string is put back as
    // empty and one that was unset stays unset.
    was_set[i] = value != nullptr;
    if (was_set[i]) kept[i] = value;
    unsetenv(names[i]);
  }
  const RunOutput out = run.run("", {"--frames", "5", "--window"});
  for (int i = 0; i < 2; ++i)
    if (was_set[i]) setenv(names[i], kept[i].c_str(), 1);
  // A failed start gives status 1, distinct from the 2 that bad input gives.
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.err.find("could not start: there is no display"), std::string::npos) << out.err;
  EXPECT_EQ(std::count(out.err.begin(), out.err.end(), '\n'), 1) << out.err;
}

TEST(RunnerScenarioTest, DumpToStandardOutputEveryKthIteration) {
  ScenarioRun run;
  const RunOutput out =
      run.run("6 Z\n10 Z\n", {"--frames", "32", "--dump", "-", "--dump-every", "8", "--hash"});
  ASSERT_EQ(out.status, 0) << out.err;
  // The helper sees --dump in the arguments, adds no dump file and leaves out.frames empty, so the
  // lines are parsed from standard output here.
  const std::vector<JsonValue> frames = parse_dump_lines(out.out);
  ASSERT_EQ(frames.size(), 4u);
  // A line is written when iter + 1 is a multiple of 8: iterations 7, 15, 23 and 31.
  EXPECT_EQ(frames[0]["iter"].as_int(), 7);
  EXPECT_EQ(frames[3]["iter"].as_int(), 31);
  EXPECT_EQ(frames[3]["func_state"].as_int(), 100);
  EXPECT_EQ(out.hash.size(), 16u);
}

TEST(RunnerScenarioTest, GodModeShipTakesNoDamageWhileBulletsFly) {
  ScenarioRun run;
  const std::vector<std::string> args = {"--frames", "700", "--no-render", "--dump-every", "50"};
  // Standing still at the start position, the ship is hit within these frames.
  const RunOutput mortal = run.run("6 Z\n10 Z\n", args);
  ASSERT_EQ(mortal.status, 0) << mortal.err;
  const JsonValue& end = mortal.frames.back()["player"];
  // This run is the control: if nothing hit an ordinary ship here, the unchanged figures of the
  // god run would prove nothing. Either a lost ship or lower hp counts as a hit.
  ASSERT_TRUE(end["lives"].as_int() < 2 || end["hp"].as_int() < 50);

  std::vector<std::string> god_args = args;
  god_args.push_back("--god");
  const RunOutput god = run.run("6 Z\n10 Z\n", god_args);
  ASSERT_EQ(god.status, 0) << god.err;
  int most_bullets = 0;
  // The first dumped iteration is 49, well after play began in 10, so the starting 50 hp and 2
  // lives are expected in every line.
  for (const JsonValue& f : god.frames) {
    EXPECT_EQ(f["player"]["hp"].as_int(), 50) << f["iter"].as_int();
    EXPECT_EQ(f["player"]["lives"].as_int(), 2) << f["iter"].as_int();
    most_bullets = std::max(most_bullets, f["enemy_bullets"].as_int());
  }
  EXPECT_GT(most_bullets, 0);
}

TEST(RunnerScenarioTest, MissingBossPictureLeavesAnInvisibleButActiveBoss) {
  const std::filesystem::path assets = std::string(ZENTAROK_ASSET_DIR) + "/img";
  if (!std::filesystem::exists(assets / "boss" / "boss0.png"))
    GTEST_SKIP() << "the build has not generated the assets";
  ScenarioRun run;
  // Every picture but the boss's: a tree of links to the generated files.
  std::filesystem::remove(run.dir.file("img"));
  // The iterator gives a directory before its contents, so the matching directory exists by the
  // time links are made inside it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    const std::filesystem::path target =
        run.dir.file("img") / entry.path().lexically_relative(assets);
    if (entry.is_directory()) {
      std::filesystem::create_directories(target);
    } else if (entry.path().filename() != "boss0.png") {
      std::filesystem::create_symlink(entry.path(), target);
    }
  }
  // Were the picture still reachable, the run below would pass without testing its absence.
  ASSERT_FALSE(std::filesystem::exists(run.dir.file("img/boss/boss0.png")));
  // God mode keeps the motionless ship from ending the game before the boss arrives.
  const RunOutput out = run.run("6 Z\n10 Z\n", {"--frames", "2400", "--god", "--dump-every", "50"});
  ASSERT_EQ(out.status, 0) << out.err;
  bool boss_seen = false;
  for (const JsonValue& f : out.frames) boss_seen |= f["boss"]["active"].as_int() == 1;
  EXPECT_TRUE(boss_seen);
  EXPECT_EQ(out.frames.back()["func_state"].as_int(), 100);
}
