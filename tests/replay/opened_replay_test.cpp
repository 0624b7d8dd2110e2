// A replay opened with the game (`zentarok FILE.zrp`, as the desktop opens one) whose start state
// a stranger doctored: refused before any window with status 1 and the start check's sentence,
// nothing of the player's written. Files the reader refuses are the window test's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "replay/replay_fixture.h"
#include "scenario/run_helper.h"

TEST(OpenedReplayTest, DoctoredStartStatesAreRefusedBeforeTheWindow) {
  ScenarioRun run;
  const RunOutput recorded_run =
      run.run("6 Z\n10 Z\n20-99 Z\n", {"--frames", "100", "--record", run.dir.file("play.zrp")});
  ASSERT_EQ(recorded_run.status, 0) << recorded_run.err;
  Replay recorded;
  std::string error;
  ASSERT_TRUE(read_replay_file(run.dir.file("play.zrp"), recorded, error)) << error;

  struct Case {
    std::function<void(Game&)> doctor;
    const char* words;
  };
  const Case cases[] = {
      {[](Game& s) { s.enemy[0].pattern = -1; }, "enemy[0].pattern"},
      {[](Game& s) { s.stage_frame = 3000; }, "first frame of a play"},
  };
  const TempDir player;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    Replay r = recorded;
    Game& s = *reinterpret_cast<Game*>(r.start_state.data());
    c.doctor(s);
    r.start_hash = digest_bytes(r.start_state.data(), r.start_state.size());
    // A name a stranger chose, with a terminal escape in it: printed escaped, never raw.
    const std::string name = std::string("doctored\x1b]0;PWNED\x07") + ".zrp";
    const std::string file = run.dir.file(name);
    const std::string shown = run.dir.file("doctored\\x1B]0;PWNED\\x07.zrp");
    run.dir.write(name, encode_replay(r));
    const std::string command = "cd " + player.path() + " && env -u DISPLAY -u WAYLAND_DISPLAY" +
                                " XDG_DATA_HOME=" + player.file("data") +
                                " XDG_CONFIG_HOME=" + player.file("config") + " " +
                                ZENTAROK_GAME_PATH + " '" + file + "' 2>" + run.dir.file("err.txt");
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    const std::vector<unsigned char> err = run.dir.read("err.txt");
    const std::string text(err.begin(), err.end());
    EXPECT_EQ(text.rfind("Zentarok: cannot play " + shown + ": ", 0), 0u) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    EXPECT_NE(text.find(c.words), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_TRUE(std::filesystem::is_empty(player.path())) << "the refusal wrote a file";
  }
}
