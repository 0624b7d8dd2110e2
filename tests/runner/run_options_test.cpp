// The runner's command line: what goes with a replay and what is refused, however it is written.
#include "app/runner/run_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts a program name in front because the parser takes argc and argv as main gets them. The list
// is passed by value, so the insertion does not touch the caller's case.
bool parse(std::vector<const char*> args, RunOptions& out, std::string& error) {
  args.insert(args.begin(), "zentarok-run");
  return parse_run_options(static_cast<int>(args.size()), args.data(), out, error);
}

}  // namespace

TEST(RunOptionsTest, AReplayTakesNoOptionThatWouldChangeTheRunInEitherSpelling) {
  const struct {
    std::vector<const char*> args;
    const char* named;  // the option the refusal names; nullptr: accepted
  } cases[] = {
      {{"--replay", "a.zrp", "--seed", "3"}, "--seed"},
      {{"--replay", "a.zrp", "--seed=3"}, "--seed"},
      {{"--replay=a.zrp", "--frames=10"}, "--frames"},
      {{"--god", "--replay", "a.zrp"}, "--god"},
      {{"--replay", "a.zrp", "--input=x.txt"}, "--input"},
      {{"--replay", "a.zrp", "--language=en"}, nullptr},
      {{"--replay", "a.zrp", "--window"}, nullptr},
  };
  for (const auto& c : cases) {
    RunOptions out;
    std::string error;
    const bool ok = parse(c.args, out, error);
    EXPECT_EQ(ok, c.named == nullptr) << c.args.back() << ": " << error;
    if (c.named == nullptr) {
      EXPECT_EQ(out.replay, "a.zrp");
      continue;
    }
    // A refusal must name both sides of the conflict. For --seed=3 it is enough that the message
    // contains --seed, and the --god row shows that the forbidden option may also come first.
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    EXPECT_NE(error.find("--replay"), std::string::npos) << error;
  }
}
