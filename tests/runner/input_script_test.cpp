/*
 * Feeds whole scripts to parse_input_script and checks both outcomes. A good script is queried
 * through held_at, one iteration at a time, for its keyboard and pad masks; a bad one must make
 * the parser return false with the offending line's number in the message.
 */
#include "app/runner/input_script.h"

#include <gtest/gtest.h>

namespace {

// Bit i of a keyboard mask is the key at kScriptKeys[i]. An unknown name fails the test instead of
// passing as no key held.
uint32_t key_bit(const char* name) {
  for (int i = 0; i < SCRIPT_KEY_COUNT; ++i)
    if (std::string(name) == kScriptKeys[i].name) return 1u << i;
  ADD_FAILURE() << name;
  return 0;
}

}  // namespace

TEST(InputScriptTest, LinesHoldKeysOverTheirIterationsAndAddUp) {
  const std::string text =
      "# warm-up\n"
      "\n"
      "3 Z\n"
      "5-7 Left Pad4   # move and fire\n"
      "6-9 X Pad27\n"
      "   10  Escape LShift\n";
  InputScript script;
  std::string error;
  ASSERT_TRUE(parse_input_script(text, script, error)) << error;
  const struct {
    int iter;
    uint32_t keyboard;
    uint32_t pad;
  } cases[] = {
      {2, 0, 0},
      {3, key_bit("Z"), 0},
      {4, 0, 0},
      {5, key_bit("Left"), 1u << 4},
      {6, key_bit("Left") | key_bit("X"), 1u << 4 | 1u << 27},
      {7, key_bit("Left") | key_bit("X"), 1u << 4 | 1u << 27},
      {8, key_bit("X"), 1u << 27},
      {10, key_bit("Escape") | key_bit("LShift"), 0},
      {11, 0, 0},
  };
  for (const auto& c : cases) {
    const HeldKeys held = script.held_at(c.iter);
    EXPECT_EQ(held.keyboard, c.keyboard) << c.iter;
    EXPECT_EQ(held.pad, c.pad) << c.iter;
  }
}

TEST(InputScriptTest, MalformedLinesAreNamedByNumber) {
  const struct {
    const char* text;
    const char* message_part;
  } cases[] = {
      {"1 Z\n2 Jump\n", "line 2"},   {"1 Z\n\n# fine\n5-3 Z\n", "line 4"},
      {"x Z\n", "line 1"},           {"7\n", "line 1"},
      {"1 Pad28\n", "line 1"},       {"1 Pad-1\n", "line 1"},
      {"1 z\n", "line 1"},           {"-2 Z\n", "line 1"},
      {"1-2-3 Z\n", "line 1"},       {"99999999999 Z\n", "line 1"},
      {"1 Z\n2 Pad007\n", "line 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    InputScript script;
    std::string error;
    EXPECT_FALSE(parse_input_script(c.text, script, error));
    EXPECT_NE(error.find(c.message_part), std::string::npos) << error;
  }
}
