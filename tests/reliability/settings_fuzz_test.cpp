// A short seeded fuzz of the settings reader: random byte strings of every length up to twice
// the file's size, half of them built from plausible and edge values, always decode to a record
// with every field in range. The long run is scripts/fuzz-settings (libFuzzer).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "shell/settings.h"

namespace {

void expect_in_range(const ConfigData& c, size_t input) {
  const int* bits = &c.pad.left;
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(bits[i] >= 0 && bits[i] <= 27) << "input " << input;
  for (int volume : {c.bgm_volume, c.se_volume})
    ASSERT_TRUE(volume >= 0 && volume <= 200 && volume % 10 == 0) << "input " << input;
}

}  // namespace

TEST(SettingsFuzzTest, AnyBytesGiveAnInRangeRecord) {
  std::mt19937 rng(2026);
  const int32_t edges[] = {0,   1,   27,  28,  -1,   4,         13,       200,
                           210, 190, 155, -10, 1000, INT32_MIN, INT32_MAX};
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
