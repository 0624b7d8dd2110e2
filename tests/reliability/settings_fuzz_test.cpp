// A short seeded fuzz of the settings readers: random byte strings of every length up to twice
// the file's size, half of them built from plausible and edge values, always decode to a record
// with every field in range; settings.toml with lines cut, repeated, swapped and scribbled on
// reads to preferences that the game writes back, over the same text, as a file that reads the
// same without complaint. The long run is scripts/fuzz-settings (libFuzzer).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "shared/preferences.h"
#include "shared/settings.h"

namespace {

void expect_in_range(const ConfigData& c, size_t input) {
  const int* bits = &c.pad.left;
  for (int i = 0; i < PAD_CONFIG_FIELDS; ++i)
    ASSERT_TRUE(bits[i] >= 0 && bits[i] < PAD_BITS) << "input " << input;
  for (int volume : {c.bgm_volume, c.se_volume})
    ASSERT_TRUE(volume >= 0 && volume <= 200 && volume % 10 == 0) << "input " << input;
}

}  // namespace

TEST(SettingsFuzzTest, AnyBytesGiveAnInRangeRecord) {
  std::mt19937 rng(2026);
  const int32_t edges[] = {0,   1,   PAD_BITS - 1, PAD_BITS, -1,   4,         13,       200,
                           210, 190, 155,          -10,      1000, INT32_MIN, INT32_MAX};
  std::vector<unsigned char> bytes;
  for (size_t input = 0; input < 200000; ++input) {
    const size_t size = rng() % (2 * CONFIG_FILE_SIZE + 1);
    bytes.assign(size, 0);
    if (input % 2 == 0) {
      for (unsigned char& b : bytes) b = static_cast<unsigned char>(rng());
    } else {
      for (size_t at = 0; at + 4 <= size; at += 4) {
        const uint32_t v = static_cast<uint32_t>(edges[rng() % (sizeof edges / sizeof *edges)]);
        for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<unsigned char>(v >> (8 * k));
      }
    }
    expect_in_range(decode_settings(bytes.data(), bytes.size()), input);
    if (HasFatalFailure()) return;
  }
}

TEST(SettingsFuzzTest, DamagedSettingsTextReadsAndRewritesCleanly) {
  Preferences p;
  p.display = DisplaySettings{1280, 960, 12, -40, true, true};
  p.language_chosen = true;
  const std::string newer = format_preferences(p) +
                            "[display.crt]\nscanlines = [1, 2]\n[future]\nname = \"x\"\n"
                            "when = 1979-05-27T07:32:00Z\nlist = [\n  1,\n  2,\n]\n";
  std::vector<std::string> lines;
  for (size_t at = 0; at < newer.size();) {
    const size_t end = newer.find('\n', at);
    lines.push_back(newer.substr(at, end - at));
    at = end + 1;
  }
  const char scribbles[] = {'[', ']', '"', '=', '\'', '\n', '\0', '\x1b', '.', '#', ' ', 'x', '{'};
  std::mt19937 rng(2026);
  for (int input = 0; input < 3000; ++input) {
    std::vector<std::string> damaged = lines;
    for (int change = 1 + static_cast<int>(rng() % 4); change > 0; --change) {
      const size_t at = rng() % damaged.size();
      switch (rng() % 4) {
        case 0:
          damaged.erase(damaged.begin() + static_cast<long>(at));
          break;
        case 1:
          damaged.insert(damaged.begin() + static_cast<long>(rng() % damaged.size()), damaged[at]);
          break;
        case 2:
          std::swap(damaged[at], damaged[rng() % damaged.size()]);
          break;
        default:
          damaged[at].insert(rng() % (damaged[at].size() + 1), 1,
                             scribbles[rng() % sizeof scribbles]);
          break;
      }
      if (damaged.empty()) damaged.push_back("");
    }
    std::string text;
    for (const std::string& line : damaged) text += line + "\n";
    std::string problems, again;
    const Preferences read = parse_preferences(text, problems);
    ASSERT_TRUE(key_layout_valid(read.keys)) << text;
    const std::string rewritten = format_preferences(read, text);
    ASSERT_TRUE(parse_preferences(rewritten, again) == read) << text << "\n->\n" << rewritten;
    ASSERT_EQ(again, "") << text << "\n->\n" << rewritten;
  }
}
