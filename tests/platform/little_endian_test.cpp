/*
 * Round-trips fixed values through the 32-bit, 64-bit and signed writers and readers, and also
 * checks single bytes of the buffer, since a writer and reader sharing one wrong order would still
 * agree.
 */
#include "platform/little_endian.h"

#include <gtest/gtest.h>

TEST(LittleEndian, LowByteFirstWhateverTheMachine) {
  unsigned char b[8];
  write_le32(0x12345678u, b);
  EXPECT_EQ(b[0], 0x78);
  EXPECT_EQ(b[3], 0x12);
  EXPECT_EQ(read_le32(b), 0x12345678u);
  write_le64(0x0102030405060708ull, b);
  EXPECT_EQ(b[0], 0x08);
  EXPECT_EQ(b[7], 0x01);
  EXPECT_EQ(read_le64(b), 0x0102030405060708ull);
  // Signed fields keep their two's-complement bits.
  write_le32_signed(-2, b);
  EXPECT_EQ(b[0], 0xFE);
  EXPECT_EQ(b[3], 0xFF);
  EXPECT_EQ(read_le32_signed(b), -2);
  write_le32_signed(INT32_MIN, b);
  EXPECT_EQ(read_le32_signed(b), INT32_MIN);
}
