#include "platform/stamped_names.h"

#include <gtest/gtest.h>

#include "fakes/temp_dir.h"

TEST(StampedNames, LocalTimeStampIsTheDateThenTheTime) {
  const std::string stamp = local_time_stamp(1797220000);
  ASSERT_EQ(stamp.size(), LOCAL_TIME_STAMP_LENGTH);
  for (size_t i = 0; i < stamp.size(); ++i) {
    if (i == 8)
      EXPECT_EQ(stamp[i], '-');
    else
      EXPECT_TRUE(stamp[i] >= '0' && stamp[i] <= '9') << stamp;
  }
  // A stamp's order is its moment's: a day later sorts after.
  EXPECT_LT(stamp, local_time_stamp(1797220000 + 24 * 60 * 60));
}

TEST(StampedNames, SavesInOneSecondGetANumberAndRunOutAtTheLimit) {
  TempDir dir;
  const std::string stamp = "20261213-171500";
  EXPECT_EQ(free_stamped_path(dir.path(), "zentarok-", stamp, ".png", 3),
            dir.file("zentarok-20261213-171500.png"));
  dir.write_text("zentarok-20261213-171500.png", "x");
  EXPECT_EQ(free_stamped_path(dir.path(), "zentarok-", stamp, ".png", 3),
            dir.file("zentarok-20261213-171500-2.png"));
  dir.write_text("zentarok-20261213-171500-2.png", "x");
  EXPECT_EQ(free_stamped_path(dir.path(), "zentarok-", stamp, ".png", 3),
            dir.file("zentarok-20261213-171500-3.png"));
  dir.write_text("zentarok-20261213-171500-3.png", "x");
  EXPECT_EQ(free_stamped_path(dir.path(), "zentarok-", stamp, ".png", 3), "");
  // Another suffix or prefix is another name.
  EXPECT_EQ(free_stamped_path(dir.path(), "", stamp, ".zrp", 3), dir.file("20261213-171500.zrp"));
}

// Only the names free_stamped_path gives are read back, with their number in the second.
TEST(StampedNames, ReadsBackTheNamesItGivesAndNothingElse) {
  struct Case {
    const char* name;
    bool read;
    const char* stamp;
    int number;
  };
  const Case cases[] = {
      {"20261213-174503", true, "20261213-174503", 1},
      {"20261213-174503-2", true, "20261213-174503", 2},
      {"20261213-174503-999", true, "20261213-174503", 999},
      {"20261213-174503-1", false, "", 0},   // the first of a second has no number
      {"20261213-174503-02", false, "", 0},  // nor is one written with a leading zero
      {"20261213-174503-", false, "", 0},
      {"20261213-174503-2x", false, "", 0},
      {"20261213-174503x", false, "", 0},
      {"2026121-3174503", false, "", 0},
      {"2026121x-174503", false, "", 0},
      {"20261213-17450", false, "", 0},
      {"my-replay-3", false, "", 0},
      {"20261213-174503-99999999999", false, "", 0},  // no number that large is ever given
      {"", false, "", 0},
  };
  for (const Case& c : cases) {
    std::string stamp = "unchanged";
    int number = -1;
    EXPECT_EQ(read_stamped_name(c.name, stamp, number), c.read) << c.name;
    EXPECT_EQ(stamp, c.read ? c.stamp : "unchanged") << c.name;
    EXPECT_EQ(number, c.read ? c.number : -1) << c.name;
  }
}
