// A short seeded fuzz of the replay reader: a real replay damaged at random (bytes changed, cut,
// repeated, counts set to edge values), with and without a valid checksum put back on, is refused
// with a reason or read with every count in agreement. The long run is scripts/fuzz-replay
// (libFuzzer).
#include <gtest/gtest.h>

#include <random>

#include "../../fuzz/start_state_harness.h"
#include "replay/replay_fixture.h"

namespace {

void damage(std::vector<unsigned char>& bytes, std::mt19937& rng) {
  const uint32_t edges[] = {
      0,   1,           2,           255,         256,      299,           300,
      301, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 1u << 26, (1u << 26) + 1};
  const int changes = 1 + static_cast<int>(rng() % 4);
  for (int c = 0; c < changes && !bytes.empty(); ++c) {
    const size_t at = rng() % bytes.size();
    switch (rng() % 5) {
      case 0:
        bytes[at] = static_cast<unsigned char>(rng());
        break;
      case 1:
        bytes.resize(at);
        break;
      case 2:
        bytes.insert(bytes.begin() + static_cast<long>(at), bytes[at]);
        break;
      case 3:
        bytes.erase(bytes.begin() + static_cast<long>(at));
        break;
      default: {
        const uint32_t v = edges[rng() % (sizeof edges / sizeof *edges)];
        for (int b = 0; b < 4 && at + b < bytes.size(); ++b)
          bytes[at + b] = static_cast<unsigned char>(v >> (8 * b));
      }
    }
  }
}

}  // namespace

TEST(ReplayFuzzTest, DamagedReplaysAreRefusedOrConsistent) {
  const std::vector<unsigned char> good = encode_replay(sample_replay());
  std::mt19937 rng(2026);
  int read = 0;
  for (int input = 0; input < 20000; ++input) {
    std::vector<unsigned char> bytes = good;
    damage(bytes, rng);
    if (input % 2 == 0) reseal(bytes);
    Replay r;
    std::string error;
    if (!decode_replay(bytes.data(), bytes.size(), r, error)) {
      ASSERT_FALSE(error.empty()) << "input " << input;
      continue;
    }
    ++read;
    uint64_t total = 0;
    for (const InputRun& run : r.runs) {
      ASSERT_GT(run.count, 0u) << "input " << input;
      total += run.count;
    }
    ASSERT_EQ(total, r.iterations) << "input " << input;
    ASSERT_EQ(r.checkpoints.size(), r.iterations / REPLAY_CHECKPOINT_INTERVAL) << "input " << input;
    ASSERT_EQ(r.start_state.size(), sizeof(Game)) << "input " << input;
  }
  // Changes to bytes that only the checksum covers (a hash, a date, a key) still read.
  EXPECT_GT(read, 0);
}

// A short seeded run of the start-record fuzz target: a real start state changed at random places
// to random and edge values, sealed again, is refused with a reason or plays 300 iterations
// within the rules (under the sanitizer build, without a crash). The long run is
// scripts/fuzz-start-state (libFuzzer).
TEST(ReplayFuzzTest, DoctoredStartStatesAreRefusedOrPlayWithinTheRules) {
  StartStateHarness harness;
  std::mt19937 rng(2026);
  const uint32_t edges[] = {0, 1, 2, 0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0x7FF00000u, 31, 900};
  int accepted = 0, refused = 0;
  for (int input = 0; input < 60; ++input) {
    std::vector<uint8_t> data;
    const int changes = 1 + static_cast<int>(rng() % 3);
    for (int c = 0; c < changes; ++c) {
      const uint32_t at = rng();
      const uint32_t value = rng() % 2 == 0 ? edges[rng() % (sizeof edges / sizeof *edges)] : rng();
      for (int b = 0; b < 4; ++b) data.push_back(static_cast<uint8_t>(at >> (8 * b)));
      for (int b = 0; b < 4; ++b) data.push_back(static_cast<uint8_t>(value >> (8 * b)));
    }
    for (int k = 0; k < 16; ++k) data.push_back(static_cast<uint8_t>(rng()));
    std::string why;
    ASSERT_TRUE(harness.run(data.data(), data.size(), why)) << "input " << input << ": " << why;
    (harness.accepted() ? accepted : refused) += 1;
  }
  // Changes inside the fields' ranges are played, the others refused.
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0);
}
