// A short seeded fuzz of the records reader: a real records file damaged at random (bytes changed,
// counts set to edge values, cut or lengthened), with and without a valid checksum put back on,
// is refused with a reason and empty records, or read with every count in agreement and within
// what play reaches. The long run
// is scripts/fuzz-records (libFuzzer).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "files/records.h"
#include "record/game.h"

namespace {

bool counts_agree(const Records& r) {
  for (int d = 0; d < DIFFICULTY_COUNT; ++d) {
    const PlayRecords& p = r.play[d];
    if (p.clears > p.plays || p.clears_without_miss > p.clears || p.clears_without_bomb > p.clears)
      return false;
    if (p.best_graze > static_cast<uint32_t>(graze_goal_of(d))) return false;
  }
  for (const auto& kind : r.phase)
    for (const auto& difficulty : kind)
      for (const PhaseRecords& ph : difficulty)
        if (static_cast<uint64_t>(ph.captures) + ph.timeouts > ph.attempts) return false;
  return true;
}

}  // namespace

TEST(RecordsFuzzTest, DamagedFilesAreRefusedOrReadConsistent) {
  Records base{};
  base.play[0] = {20, 5, 2, 3, 60, 50000};
  base.phase[RECORDS_REAL][0][4] = {10, 3, 2};
  const std::string good = encode_records(base);
  const uint32_t edges[] = {0, 1, 2, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 19, 20, 21};
  std::mt19937 rng(2026);
  int read_back = 0;
  for (int input = 0; input < 20000; ++input) {
    std::string bytes = good;
    const int changes = 1 + static_cast<int>(rng() % 3);
    for (int c = 0; c < changes; ++c) {
      const size_t at = rng() % bytes.size();
      switch (rng() % 4) {
        case 0:
          bytes[at] = static_cast<char>(rng());
          break;
        case 1:
          bytes.resize(at);
          break;
        case 2:
          bytes.insert(at, 1, static_cast<char>(rng()));
          break;
        default: {
          const uint32_t v = edges[rng() % (sizeof edges / sizeof *edges)];
          const size_t field = at & ~size_t{3};
          for (int b = 0; b < 4 && field + b < bytes.size(); ++b)
            bytes[field + b] = static_cast<char>(v >> (8 * b));
        }
      }
      if (bytes.empty()) break;
    }
    if (input % 2 == 1 && bytes.size() >= 4) {
      const uint32_t sum = static_cast<uint32_t>(hash_bytes(bytes.data(), bytes.size() - 4));
      for (int b = 0; b < 4; ++b) bytes[bytes.size() - 4 + b] = static_cast<char>(sum >> (8 * b));
    }
    Records out;
    std::string error;
    const bool ok = decode_records(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   bytes.size(), out, error);
    if (ok) {
      read_back += 1;
      ASSERT_TRUE(counts_agree(out)) << "input " << input;
      ASSERT_EQ(encode_records(out), bytes) << "input " << input;
    } else {
      ASSERT_FALSE(error.empty()) << "input " << input;
      ASSERT_EQ(encode_records(out), encode_records(Records{})) << "input " << input;
    }
  }
  // Resealed changes of a count within agreement do read back: the checks are not refusing all.
  EXPECT_GT(read_back, 100);
}
