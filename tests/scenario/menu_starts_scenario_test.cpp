// Plays started soon after a walk through the menus: the replay the game saves of each must
// verify, so every state the menus leave in the record is one the record checks accept.
#include <gtest/gtest.h>

#include <string>

#include "scenario/run_helper.h"

namespace {

// The walk starts at iteration 300, once the title's fade-in has given way to its pulse, and
// ends back on the title with the cursor on Start; the game starts 80 iterations later, well
// inside the title's next fade-in.
constexpr int WALK_AT = 300;
constexpr int START_AFTER = 80;

std::string walk_script(const char* walk) {
  std::string out;
  int at = WALK_AT;
  for (const char* k = walk; *k != '\0'; ++k, at += 2) {
    const char* key = *k == 'D' ? "Down" : *k == 'R' ? "Right" : *k == 'Z' ? "Z" : "X";
    out += std::to_string(at) + " " + key + "\n";
  }
  at += START_AFTER;
  out += std::to_string(at) + " Z\n" + std::to_string(at + 2) + " Z\n";  // Start, Normal
  return out;
}

}  // namespace

TEST(MenuStartsScenario, APlayStartedAfterAnyMenuVerifiesAsAReplay) {
  // D Down, R Right, Z confirm, X back.
  const struct {
    const char* what;
    const char* walk;
  } cases[] = {
      {"options and back", "DZX"},
      {"options, keyboard and back", "DZDDZXX"},
      {"options, display and back", "DZDDDZXX"},
      {"options, the language switched twice", "DZDDDDRRX"},
      {"options, volume and back", "DZZDDZX"},
      {"instructions and back", "DDZX"},
      {"practice and back", "DDDZX"},
      {"records and back", "DDDDDZX"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScenarioRun run;
    const RunOutput recorded =
        run.run(walk_script(c.walk), {"--frames", "700", "--no-render", "--dump-every", "700",
                                      "--record", run.dir.file("play.zrp")});
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const RunOutput checked = run.run("", {"--replay", run.dir.file("play.zrp")});
    EXPECT_EQ(checked.status, 0) << checked.err << checked.out;
  }
}
