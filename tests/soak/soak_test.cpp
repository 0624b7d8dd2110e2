#include "app/soak/soak.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/null_platform.h"
#include "play/play_start.h"
#include "record/game.h"
#include "session/invariants.h"

namespace {

// Runs in a scratch directory so settings written by the options screens land there.
class ScratchDir {
 public:
  ScratchDir() {
    char path[] = "/tmp/zentarok-soak-XXXXXX";
    dir_ = mkdtemp(path);
    char cwd[4096];
    old_ = getcwd(cwd, sizeof cwd);
    EXPECT_EQ(chdir(dir_.c_str()), 0);
  }
  ~ScratchDir() {
    EXPECT_EQ(chdir(old_.c_str()), 0);
    std::string cmd = "rm -rf " + dir_;
    EXPECT_EQ(system(cmd.c_str()), 0);
  }

 private:
  std::string dir_, old_;
};

}  // namespace

TEST(SoakTest, RandomPlayKeepsEveryInvariant) {
  ScratchDir scratch;
  const SoakResult r = run_soak(7, 50000);
  EXPECT_TRUE(r.ok) << r.failure;
  EXPECT_EQ(r.iterations + r.games - 1, 50000);
  // The random player must really get around: menus, play, pause and a lost game.
  EXPECT_GT(r.scene_frames[1], 0) << "menus";
  EXPECT_GT(r.scene_frames[2], 0) << "play";
  EXPECT_GT(r.scene_frames[3], 0) << "pause";
  EXPECT_GT(r.scene_frames[4], 0) << "game over";
  // Its plays and practices begin as the game's do, and each start passed the replay check.
  EXPECT_GT(r.play_starts, 0);
  EXPECT_GT(r.practice_starts, 0);
}

// The soak's command line: --help answers, and a number with anything after it is refused.
TEST(SoakTest, CommandLineRefusesWhatItCannotRead) {
  ScratchDir scratch;
  const struct {
    const char* args;
    int status;
  } cases[] = {
      {"--help", 0},
      {"--iterations 12abc", 2},
      {"--iterations 0", 2},
      {"--iterations -5", 2},
      {"", 2},
      {"--iterations 10 --seed x", 2},
      {"--iterations 10 --seed -1", 2},
      {"--iterations 10 --dir /nonexistent/zentarok", 2},
      {"--iterations 10 --bogus", 2},
      {"--iterations 10 --seed 3", 0},
  };
  for (const auto& c : cases) {
    const std::string command =
        std::string(ZENTAROK_SOAK_PATH) + " " + c.args + " >out.txt 2>err.txt";
    const int raw = system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, c.status) << c.args;
  }
}

TEST(SoakTest, InvariantCheckerCatchesBrokenRecords) {
  char why[256];
  struct Case {
    const char* name;
    void (*breakit)();
  };
  const Case cases[] = {
      {"player.hp", [] { g.player.hp = 0; }},
      {"player.power", [] { g.player.power = 301; }},
      {"enemy[3].pattern",
       [] {
         g.enemy[3].flag = 1;
         g.enemy[3].pattern = 18;
       }},
      {"bullet[5].x",
       [] {
         g.bullet_group[0].flag = 1;
         g.bullet_group[0].bullet[5].flag = 1;
         g.bullet_group[0].bullet[5].x = 0.0 / 0.0;
       }},
      {"func_state", [] { g.func_state = 42; }},
  };
  for (const Case& c : cases) {
    g = Game{};
    // The constant tables the boot-time initialisation puts in the record.
    NullPlatform none;
    Platform* const previous = pf;
    pf = &none;
    set_defaults();
    init_play_data();
    pf = previous;
    g.func_state = 100;
    g.player = Player{0, 0, 0, 50, 2, 2, 0, 0, 192.0, 336.0, 0, 0, 0, 0};
    ASSERT_TRUE(check_game_invariants(why, sizeof why)) << why;
    c.breakit();
    EXPECT_FALSE(check_game_invariants(why, sizeof why)) << c.name;
    EXPECT_NE(std::string(why).find(c.name), std::string::npos) << why;
  }
}
