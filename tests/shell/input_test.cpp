#include "shared/input.h"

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

TEST_F(InputTest, PadBitsZeroTo27AreCountedAndHigherBitsAreNot) {
  fake.pad_combined = static_cast<int>(0xFFFFFFFFu);
  sample_input();
  sample_input();
  for (int bit = 0; bit < PAD_BITS; ++bit) EXPECT_EQ(g.pad_hold[bit], 2) << bit;
  // The array has exactly 28 counters; bits 28..31 have nowhere to go and touch nothing else.
  EXPECT_EQ(g.se_request[SE_ENEMY_SHOT], 0);
}

TEST_F(InputTest, SingleBitMapsToItsOwnCounter) {
  fake.pad_combined = 1 << 13;
  sample_input();
  for (int bit = 0; bit < PAD_BITS; ++bit) EXPECT_EQ(g.pad_hold[bit], bit == 13 ? 1 : 0) << bit;
}

TEST_F(InputTest, PlayTestReadsPadAloneNotKeyboardMap) {
  fake.pad_combined = 1 << 4;
  fake.pad_alone = 0;
  EXPECT_FALSE(pad_bit_held(4));
  fake.pad_alone = 1 << 4;
  EXPECT_TRUE(pad_bit_held(4));
  EXPECT_FALSE(pad_bit_held(-1));
  EXPECT_FALSE(pad_bit_held(99));
}
