// The front-end screens driven through zentarok-run: menus, the settings file, pause, game over
// and the stage-clear screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "record/scenes.h"
#include "scenario/run_helper.h"

namespace {

// Start-up passes scenes 10 to 13 in iterations 0 to 3; the title menu runs from iteration 4.
// A script that starts a normal game: start on the title, normal on the difficulty screen.
constexpr int START_PRESS = 10;
constexpr int NORMAL_PRESS = 12;
const std::string kStartNormal = "10 Z\n12 Z\n";

using Frames = std::vector<JsonValue>;

std::string line(int iter, const std::string& key) {
  return std::to_string(iter) + " " + key + "\n";
}
std::string lines(int first, int last, const std::string& key) {
  return std::to_string(first) + "-" + std::to_string(last) + " " + key + "\n";
}

// The first iteration at or after `from` whose dump satisfies `test`, or -1.
int first_iter(const Frames& frames, int from, const std::function<bool(const JsonValue&)>& test) {
  for (size_t i = static_cast<size_t>(std::max(from, 0)); i < frames.size(); ++i)
    if (test(frames[i])) return static_cast<int>(i);
  return -1;
}

int scene(const JsonValue& f) {
  return f["func_state"].as_int();
}

int le32(const std::vector<unsigned char>& bytes, size_t at) {
  return static_cast<int>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                          static_cast<unsigned>(bytes[at + 3]) << 24);
}

}  // namespace

TEST(FrontendScenario, TitleStartDifficultyPlay) {
  struct Case {
    const char* name;
    std::string extra;  // between the two confirms
    int difficulty, hp;
  };
  const Case cases[] = {{"normal", "", 0, 50}, {"hard", line(11, "Down"), 1, 80}};
  for (const Case& k : cases) {
    ScenarioRun run;
    const RunOutput out = run.run(kStartNormal + k.extra, {"--frames", "20"});
    ASSERT_EQ(out.status, 0) << out.err;
    const Frames& f = out.frames;
    ASSERT_EQ(f.size(), 20u);
    EXPECT_EQ(scene(f[START_PRESS - 1]), SCENE_TITLE) << k.name;
    EXPECT_EQ(scene(f[START_PRESS]), SCENE_DIFFICULTY) << k.name;
    EXPECT_EQ(f[START_PRESS]["menu_cursor"].as_int(), 0) << "normal is preselected";
    EXPECT_EQ(scene(f[NORMAL_PRESS]), SCENE_PLAY) << k.name;
    EXPECT_EQ(f[NORMAL_PRESS]["difficulty"].as_int(), k.difficulty) << k.name;
    EXPECT_EQ(f[NORMAL_PRESS]["player"]["hp"].as_int(), k.hp) << k.name;
    EXPECT_EQ(f[NORMAL_PRESS]["menu_cursor"].as_int(), 0) << k.name;
    // The play clock runs from the next iteration on.
    EXPECT_EQ(f[NORMAL_PRESS]["stage_frame"].as_int(), 1) << k.name;
    EXPECT_EQ(f[19]["stage_frame"].as_int(), 1 + 19 - NORMAL_PRESS) << k.name;
    if (run.has_assets()) {
      EXPECT_TRUE(played(f[START_PRESS], SE_CONFIRM));
      EXPECT_EQ(f[START_PRESS]["music"].text, "title");
      EXPECT_TRUE(f[NORMAL_PRESS]["music"].is_null()) << "the title music stops as play starts";
    }
  }
}

TEST(FrontendScenario, MusicVolumeIsSavedOnTheWayBackAndReadAtTheNextStart) {
  // Title: options. Options: volume. Volume: five steps left on the music, then back.
  std::string script = line(10, "Down") + line(12, "Z") + line(14, "Z");
  for (int i = 0; i < 5; ++i) script += line(16 + 2 * i, "Left");
  script += line(26, "Down") + line(28, "Down");
  constexpr int BACK_PRESS = 30;
  script += line(BACK_PRESS, "Z");

  ScenarioRun run;
  // Stopped just before the back item is confirmed: nothing is written yet.
  RunOutput out = run.run(script, {"--frames", std::to_string(BACK_PRESS)});
  ASSERT_EQ(out.status, 0) << out.err;
  ASSERT_EQ(scene(out.frames[14]), SCENE_VOLUME);
  EXPECT_EQ(out.frames[BACK_PRESS - 1]["config"]["bgm_volume"].as_int(), 150);
  EXPECT_FALSE(run.dir.exists("configdata.dat"));

  out = run.run(script, {"--frames", "40"});
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(scene(out.frames[BACK_PRESS]), SCENE_OPTIONS);
  EXPECT_EQ(out.frames[BACK_PRESS]["title_cnt"].as_int(), 1);
  const std::vector<unsigned char> bytes = run.dir.read("configdata.dat");
  ASSERT_EQ(bytes.size(), 44u);
  EXPECT_EQ(le32(bytes, 36), 150);
  EXPECT_EQ(le32(bytes, 40), 200);
  EXPECT_EQ(le32(bytes, 16), 4) << "the button assignment is saved alongside";

  // The next start reads it as loading completes.
  out = run.run("", {"--frames", "5"});
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(scene(out.frames[3]), SCENE_TITLE);
  EXPECT_EQ(out.frames[3]["config"]["bgm_volume"].as_int(), 150);
  EXPECT_EQ(out.frames[3]["config"]["se_volume"].as_int(), 200);
}

TEST(FrontendScenario, ButtonScreenCapturesAHeldPadButtonAndTwoActionsCanShareIt) {
  // Title: options. Options: buttons. Hold pad button 11 (bit 14) on shot, and keep holding it
  // while the cursor moves down to bomb.
  std::string script = line(10, "Down") + line(12, "Z") + line(14, "Down") + line(16, "Z");
  script += lines(18, 20, "Pad14") + line(20, "Down");
  // Up past the top to the back item, confirm it with Z, then cancel the options menu to the title.
  script += line(22, "Up") + line(24, "Up") + line(28, "Z") + line(30, "X");

  ScenarioRun run;
  const RunOutput out = run.run(script, {"--frames", "34"});
  ASSERT_EQ(out.status, 0) << out.err;
  const Frames& f = out.frames;
  ASSERT_EQ(scene(f[16]), SCENE_BUTTONS);
  EXPECT_EQ(f[17]["config"]["pad"][4].as_int(), 4) << "nothing held yet";
  EXPECT_EQ(f[18]["config"]["pad"][4].as_int(), 14);
  EXPECT_EQ(f[19]["config"]["pad"][5].as_int(), 5) << "bomb waits for the cursor";
  EXPECT_EQ(f[20]["menu_cursor"].as_int(), 1);
  EXPECT_EQ(f[20]["config"]["pad"][5].as_int(), 14);
  EXPECT_EQ(f[33]["config"]["pad"][6].as_int(), 8) << "slow was never under a held button";
  EXPECT_EQ(f[33]["config"]["pad"][0].as_int(), 1) << "directions never change";
  EXPECT_EQ(scene(f[26]), SCENE_BUTTONS);
  EXPECT_EQ(f[26]["menu_cursor"].as_int(), 5);
  EXPECT_EQ(scene(f[28]), SCENE_OPTIONS) << "Z still confirms through its own key";
  EXPECT_EQ(scene(f[30]), SCENE_TITLE);
  const std::vector<unsigned char> bytes = run.dir.read("configdata.dat");
  ASSERT_EQ(bytes.size(), 44u);
  EXPECT_EQ(le32(bytes, 16), 14);
  EXPECT_EQ(le32(bytes, 20), 14);
}

TEST(FrontendScenario, InstructionPagesWrapBothWaysAndCancelReturnsToTheTitle) {
  std::string script = line(10, "Down") + line(12, "Down") + line(14, "Z");  // item 2
  script += line(16, "Left") + line(18, "Right") + line(20, "Right") + line(22, "Z");
  script += line(24, "X");
  ScenarioRun run;
  const RunOutput out = run.run(script, {"--frames", "27"});
  ASSERT_EQ(out.status, 0) << out.err;
  const Frames& f = out.frames;
  EXPECT_EQ(f[12]["menu_cursor"].as_int(), 2);
  ASSERT_EQ(scene(f[14]), SCENE_PAGES);
  const std::pair<int, int> pages[] = {{14, 0}, {16, 4}, {18, 0}, {20, 1}, {22, 1}};
  for (const auto& [iter, page] : pages) {
    EXPECT_EQ(f[iter]["menu_cursor"].as_int(), page) << iter;
    EXPECT_EQ(scene(f[iter]), SCENE_PAGES) << iter;
  }
  EXPECT_EQ(scene(f[24]), SCENE_TITLE);
  EXPECT_EQ(f[24]["menu_cursor"].as_int(), 0);
  EXPECT_EQ(f[25]["title_cnt"].as_int(), 1) << "the title animation starts over";
}

TEST(FrontendScenario, PauseAndResumeLosesAndRepeatsNoPlayFrame) {
  constexpr int PAUSE = 40, RESUME = 50;
  ScenarioRun run;
  const RunOutput out = run.run(kStartNormal + line(PAUSE, "Escape") + line(RESUME, "Z"),
                                {"--frames", "60", "--god"});
  ASSERT_EQ(out.status, 0) << out.err;
  const Frames& f = out.frames;
  ASSERT_EQ(scene(f[PAUSE]), SCENE_PAUSE);
  const int paused_at = f[PAUSE]["stage_frame"].as_int();
  EXPECT_EQ(paused_at, f[PAUSE - 1]["stage_frame"].as_int() + 1) << "the pausing frame ran in full";
  for (int i = PAUSE + 1; i < RESUME; ++i) {
    EXPECT_EQ(f[i]["stage_frame"].as_int(), paused_at) << i;
    EXPECT_EQ(f[i]["global_frame"].as_int(), f[PAUSE]["global_frame"].as_int()) << i;
    EXPECT_EQ(scene(f[i]), SCENE_PAUSE) << i;
  }
  EXPECT_EQ(f[PAUSE + 1]["pause"]["slide"].as_int(), 1);
  EXPECT_EQ(scene(f[RESUME]), SCENE_PLAY);
  EXPECT_EQ(f[RESUME]["stage_frame"].as_int(), paused_at);
  for (int i = RESUME + 1; i < 60; ++i)
    EXPECT_EQ(f[i]["stage_frame"].as_int(), paused_at + i - RESUME) << i;
  if (run.has_assets()) {
    EXPECT_TRUE(played(f[PAUSE], SE_SELECT));
  }
}

TEST(FrontendScenario, PauseRetryYesStartsANewPlayWithTheMusicFromTheTop) {
  constexpr int PAUSE = 150;
  std::string script = kStartNormal + line(PAUSE, "Escape") + line(152, "Down") + line(154, "Z");
  // The question opens on no; up wraps to yes.
  script += line(156, "Up");
  constexpr int YES = 158;
  script += line(YES, "Z");
  ScenarioRun run;
  const RunOutput out = run.run(script, {"--frames", "240", "--god"});
  ASSERT_EQ(out.status, 0) << out.err;
  const Frames& f = out.frames;
  EXPECT_EQ(f[152]["pause"]["cursor"].as_int(), 1);
  EXPECT_EQ(f[154]["pause"]["confirm_open"].as_int(), 1);
  EXPECT_EQ(f[154]["pause"]["confirm_cursor"].as_int(), 1);
  EXPECT_EQ(f[156]["pause"]["confirm_cursor"].as_int(), 0);
  EXPECT_EQ(scene(f[YES - 1]), SCENE_PAUSE);
  EXPECT_GT(f[YES - 1]["stage_frame"].as_int(), 100);
  ASSERT_EQ(scene(f[YES]), SCENE_PLAY);
  EXPECT_EQ(f[YES]["stage_frame"].as_int(), 1);
  EXPECT_EQ(f[YES + 1]["stage_frame"].as_int(), 2);
  EXPECT_EQ(f[YES]["difficulty"].as_int(), 0);
  if (run.has_assets()) {
    EXPECT_EQ(f[YES - 1]["music"].text, "stage");
    EXPECT_TRUE(f[YES]["music"].is_null()) << "stopped by the retry";
    // The stage music starts again at stage_frame 60.
    const int restart =
        first_iter(f, YES, [](const JsonValue& d) { return !d["music"].is_null(); });
    ASSERT_NE(restart, -1);
    EXPECT_EQ(f[restart]["music"].text, "stage");
    EXPECT_EQ(f[restart]["stage_frame"].as_int(), 61);
  }
}

TEST(FrontendScenario, GameOverMenuOpensInTheFrameTheLastShipIsLost) {
  // Left alone, the ship is shot down three times. A sparse run finds roughly when, a dense one
  // the exact frame.
  constexpr int SPARSE = 25;
  ScenarioRun run;
  RunOutput out = run.run(
      kStartNormal, {"--frames", "3000", "--dump-every", std::to_string(SPARSE), "--no-render"});
  ASSERT_EQ(out.status, 0) << out.err;
  auto lost = [](const JsonValue& d) { return d["game_over"].as_int() == 1; };
  const int coarse = first_iter(out.frames, 0, lost);
  ASSERT_NE(coarse, -1) << "the ship was never lost for good";
  out = run.run(kStartNormal, {"--frames", std::to_string(out.frames[coarse]["iter"].as_int() + 2),
                               "--no-render"});
  ASSERT_EQ(out.status, 0) << out.err;
  const Frames& f = out.frames;
  const int over = first_iter(f, 0, lost);
  ASSERT_GT(over, NORMAL_PRESS);
  EXPECT_EQ(scene(f[over - 1]), SCENE_PLAY);
  EXPECT_EQ(scene(f[over]), SCENE_PAUSE);
  EXPECT_EQ(f[over]["pause"]["cursor"].as_int(), 0);
  EXPECT_EQ(f[over + 1]["pause"]["cursor"].as_int(), 2) << "the cursor starts on title";
  EXPECT_EQ(f[over + 1]["pause"]["confirm_open"].as_int(), 0);
  EXPECT_EQ(f[over + 1]["stage_frame"].as_int(), f[over]["stage_frame"].as_int());

  // Up moves to retry, which starts over; title goes back to the title menu.
  struct Case {
    std::string keys;
    int scene;
  };
  const Case cases[] = {{line(over + 3, "Up") + line(over + 5, "Z"), SCENE_PLAY},
                        {line(over + 5, "Z"), SCENE_TITLE}};
  for (const Case& k : cases) {
    // Dumped: only the iteration of the choice and the one after.
    out = run.run(kStartNormal + k.keys, {"--frames", std::to_string(over + 7), "--dump-every",
                                          std::to_string(over + 6), "--no-render"});
    ASSERT_EQ(out.status, 0) << out.err;
    ASSERT_EQ(out.frames.size(), 2u);
    const JsonValue& chosen = out.frames[0];
    ASSERT_EQ(chosen["iter"].as_int(), over + 5);
    EXPECT_EQ(scene(chosen), k.scene);
    EXPECT_EQ(chosen["game_over"].as_int(), 0);
    EXPECT_EQ(chosen["stage_frame"].as_int(), 1);
    EXPECT_EQ(chosen["player"]["lives"].as_int(), 2);
    EXPECT_EQ(chosen["menu_cursor"].as_int(), 0);
    if (run.has_assets() && k.scene == SCENE_TITLE) {
      EXPECT_EQ(out.frames[1]["music"].text, "title") << "the title music starts again";
    }
  }
}

TEST(FrontendScenario, StageClearAfterAFullGodRunWaitsThenReturnsToTheTitle) {
  // Shoot all the way through the stage without being hit. A long run is dumped sparsely, and
  // the exact frames are read from runs that end on them.
  constexpr int LIMIT = 30000;
  constexpr int SPARSE = 50;
  const std::vector<std::string> god = {"--god", "--no-render"};
  auto args = [&god](int frames, int every) {
    std::vector<std::string> a = {"--frames", std::to_string(frames), "--dump-every",
                                  std::to_string(every)};
    a.insert(a.end(), god.begin(), god.end());
    return a;
  };
  ScenarioRun run;
  RunOutput out = run.run(kStartNormal + lines(14, LIMIT, "Z"), args(LIMIT, SPARSE));
  ASSERT_EQ(out.status, 0) << out.err;
  const int defeated = first_iter(out.frames, 0, [](const JsonValue& d) {
    return d["boss"]["defeats"].as_int() == 2 && d["func_state"].as_int() == SCENE_PLAY;
  });
  ASSERT_NE(defeated, -1) << "the boss was never beaten twice";
  // After the final defeat the play clock runs one frame per iteration until the clear screen.
  const JsonValue& after_defeat = out.frames[defeated];
  const int cleared = after_defeat["iter"].as_int() +
                      after_defeat["boss"]["defeat_frame"].as_int() + 60 -
                      after_defeat["stage_frame"].as_int();
  const int coarse = first_iter(out.frames, 0, [](const JsonValue& d) {
    return d["func_state"].as_int() == SCENE_STAGE_CLEAR;
  });
  ASSERT_NE(coarse, -1) << "the stage was never cleared";
  EXPECT_GE(out.frames[coarse]["iter"].as_int(), cleared);
  EXPECT_LT(out.frames[coarse]["iter"].as_int() - SPARSE, cleared);

  // The shot is let go before the clear screen; then confirm on every other frame of it (pad
  // button 1) through clear_cnt 70, and the Z key at clear_cnt 71. Iteration cleared + 1 + c runs
  // the screen with clear_cnt c.
  std::string script = kStartNormal + lines(14, cleared - 10, "Z");
  for (int c = 0; c <= 70; c += 2) script += line(cleared + 1 + c, "Pad4");
  const int accept = cleared + 1 + 71;
  script += line(accept, "Z");
  // Each run below dumps only the iteration it ends on.
  auto state_after = [&](int iter) {
    const RunOutput r = run.run(script, args(iter + 1, LIMIT));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(r.frames.empty());
    return r.frames.empty() ? JsonValue{} : r.frames.back();
  };
  const JsonValue at_clear = state_after(cleared);
  EXPECT_EQ(scene(at_clear), SCENE_STAGE_CLEAR);
  EXPECT_EQ(at_clear["clear_cnt"].as_int(), 0);
  EXPECT_EQ(at_clear["stage_frame"].as_int(), at_clear["boss"]["defeat_frame"].as_int() + 60);

  const JsonValue waiting = state_after(accept - 1);
  EXPECT_EQ(scene(waiting), SCENE_STAGE_CLEAR) << "confirm ignored through clear_cnt 70";
  EXPECT_EQ(waiting["clear_cnt"].as_int(), 71);
  EXPECT_EQ(waiting["global_frame"].as_int(), at_clear["global_frame"].as_int() + 71)
      << "the clock keeps running on the clear screen";

  const JsonValue back = state_after(accept);
  EXPECT_EQ(scene(back), SCENE_TITLE);
  EXPECT_EQ(back["stage_frame"].as_int(), 1);
  EXPECT_EQ(back["boss"]["defeats"].as_int(), 0);
  EXPECT_EQ(back["title_cnt"].as_int(), 0);
  if (run.has_assets()) {
    EXPECT_TRUE(waiting["music"].is_null());
    EXPECT_TRUE(played(back, SE_CONFIRM));
    EXPECT_EQ(state_after(accept + 1)["music"].text, "title") << "the title music starts again";
  }
}
