#include "enemy/bullets.h"

#include <gtest/gtest.h>

#include <cmath>

#include "record/angles.h"

// A slot's remembered heading never leaks into the next bullet: whatever angle a bullet has, it
// flies exactly as std::cos and std::sin say, and one past the margin is freed.
TEST(BulletsTest, FlightFollowsEachBulletsOwnAngleWhateverTheSlotRemembers) {
  const double angles[] = {0.0, -0.0, 1.25, 1.25, -2.5, 3.0, 0.0};
  BulletHeading heading;
  for (double angle : angles) {
    SCOPED_TRACE(angle);
    Bullet b{};
    b.flag = 1;
    b.x = 100;
    b.y = -0.0;
    b.angle = angle;
    b.speed = 3.5;
    EXPECT_TRUE(bullet_fly(b, heading));
    EXPECT_EQ(b.x, 100 + std::cos(angle) * 3.5);
    EXPECT_EQ(b.y, -0.0 + std::sin(angle) * 3.5);
    EXPECT_EQ(std::signbit(b.y), std::signbit(-0.0 + std::sin(angle) * 3.5));
    EXPECT_EQ(b.cnt, 1);
  }
  Bullet gone{};
  gone.flag = 1;
  gone.grazed = 1;
  gone.x = -BULLET_MARGIN;
  gone.angle = PI;  // one step further out to the left
  gone.speed = 1;
  EXPECT_FALSE(bullet_fly(gone, heading));
  EXPECT_EQ(gone.flag, 0);
  EXPECT_EQ(gone.grazed, 0);
}
