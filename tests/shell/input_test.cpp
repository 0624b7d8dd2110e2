/*
 * Checks how raw key and pad state becomes held-frame counters in the game record, and how single
 * pad bits are read live. Each sample_input call advances the counter of whatever is down and
 * zeroes the rest, so calls stand for frames; pad_bit_held needs no sampling first.
 */
#include "shared/input.h"

#include <cstring>

#include "fakes/game_fixture.h"

using InputTest = GameTest;

TEST_F(InputTest, KeyCountsUpWhileHeldAndDropsToZeroOnRelease) {
  const int expected[] = {1, 2, 3, 0, 1};
  const bool down[] = {true, true, true, false, true};
  for (int frame = 0; frame < 5; ++frame) {
    fake.keys[KEY_Z] = down[frame] ? 1 : 0;
    sample_input();
    EXPECT_EQ(g.key_hold[KEY_Z], expected[frame]) << "frame " << frame;
  }
}

// Sampling changes the held counts and nothing else of the record: bits 28..31 have no counter
// and touch nothing.
TEST_F(InputTest, PadBitsZeroTo27AreCountedAndNothingElseOfTheRecordChanges) {
  fake.pad_combined = static_cast<int>(0xFFFFFFFFu);
  fake.keys[KEY_X] = 1;
  static Game expected;  // byte for byte, padding included
  std::memcpy(static_cast<void*>(&expected), &g, sizeof g);
  // Two samples with everything held bring each counter to 2; the rest of the copy stays as it was
  // before sampling.
  for (int& hold : expected.pad_hold) hold = 2;
  expected.key_hold[KEY_X] = 2;
  sample_input();
  sample_input();
  EXPECT_EQ(std::memcmp(&g, &expected, sizeof g), 0);
  for (int bit = 0; bit < PAD_BITS; ++bit) EXPECT_EQ(g.pad_hold[bit], 2) << bit;
}

TEST_F(InputTest, SingleBitMapsToItsOwnCounter) {
  fake.pad_combined = 1 << 13;
  sample_input();
  for (int bit = 0; bit < PAD_BITS; ++bit) EXPECT_EQ(g.pad_hold[bit], bit == 13 ? 1 : 0) << bit;
}

// Bit 4 set only in the combined state must not count, and indices outside the pad's bits answer
// false.
TEST_F(InputTest, PlayTestReadsPadAloneNotKeyboardMap) {
  fake.pad_combined = 1 << 4;
  fake.pad_alone = 0;
  EXPECT_FALSE(pad_bit_held(4));
  fake.pad_alone = 1 << 4;
  EXPECT_TRUE(pad_bit_held(4));
  EXPECT_FALSE(pad_bit_held(-1));
  EXPECT_FALSE(pad_bit_held(99));
}
