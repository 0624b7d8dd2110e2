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
