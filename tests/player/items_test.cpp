/*
 * Follows items from spawning through movement to pickup. items_spawn fills free slots of g.item,
 * items_move lets each item fall, home in or be pulled toward the ship, and items_collect applies
 * what a touched item gives to g.player. spawn_one places single items for the movement and pickup
 * tests, which then adjust speed or position in g before a step.
 */
#include "player/items.h"

#include <cmath>

#include "player_fixture.h"

namespace {

Item& spawn_one(double x, double y, int kind = 0) {
  const int kinds[1] = {kind};
  // The first item of a spawn lands exactly on x, y, which is how the loop finds it again. If a
  // live item already lay there, the one in the lower slot would be returned.
  items_spawn(1, x, y, kinds);
  for (Item& it : g.item)
    if (it.flag == 1 && it.x == x && it.y == y) return it;
  ADD_FAILURE() << "no item placed";
  return g.item[0];
}

TEST_F(PlayerTest, SpawnPlacesFirstExactlyAndScattersTheRest) {
  // Kind -1 places nothing and uses no slot, so five kinds give four items in slots 0 to 3.
  const int kinds[5] = {0, -1, 1, 3, 3};
  items_spawn(5, 100, 200, kinds);
  ASSERT_EQ(live_items(), 4);
  EXPECT_EQ(g.item[0].x, 100);
  EXPECT_EQ(g.item[0].y, 200);
  const int kinds_placed[4] = {0, 1, 3, 3};
  const double scales[4] = {0.4, 0.6, 0.6, 0.6};
  for (int i = 0; i < 4; ++i) {
    const Item& it = g.item[i];
    EXPECT_EQ(it.kind, kinds_placed[i]);
    EXPECT_EQ(it.scale, scales[i]);
    EXPECT_EQ(it.vy, -3.5);
    EXPECT_EQ(it.homing, 0);
    EXPECT_LE(std::fabs(it.x - 100), 40);
    EXPECT_LE(std::fabs(it.y - 200), 40);
  }
  EXPECT_TRUE(g.item[1].x != 100 || g.item[1].y != 200) << "later items are scattered";
}

TEST_F(PlayerTest, BossDropsFourSmallPowerItems) {
  g.boss_x = 190;
  g.boss_y = 120;
  boss_item_drop();
  ASSERT_EQ(live_items(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g.item[i].kind, 0);
  EXPECT_EQ(g.item[0].x, 190);
  EXPECT_EQ(g.item[0].y, 120);
}

TEST_F(PlayerTest, FullItemTableDropsNewItems) {
  for (Item& it : g.item) it = Item{1, 0, 0, 0, 10, 10, 0.4};
  const Item before = g.item[69];
  const int kinds[2] = {1, 1};
  items_spawn(2, 300, 300, kinds);
  EXPECT_EQ(g.item[69].kind, before.kind);
  EXPECT_EQ(g.item[69].x, before.x);
}

TEST_F(PlayerTest, ItemRisesThenFallsAtMostTwoAndAHalf) {
  g.player.x = 350;
  g.player.y = 400;
  Item& it = spawn_one(100, 300);
  int rising = 0;
  double y = it.y;
  for (int frame = 0; frame < 150; ++frame) {
    items_move();
    if (it.y < y) ++rising;
    y = it.y;
  }
  // Each move adds 0.06 to vy before y changes. From -3.5 the speed is still -0.02 at the 58th
  // move and turns to 0.04 with the 59th.
  EXPECT_EQ(rising, 58);
  EXPECT_NEAR(it.vy, 2.5, 0.06);
  const double vy = it.vy;
  it.y = 0;
  items_move();
  EXPECT_EQ(it.vy, vy) << "the fall speed stops growing";
}

TEST_F(PlayerTest, OnlyBelow498RemovesAnItem) {
  g.player.y = 400;
  Item& high = spawn_one(100, -200);
  high.vy = -3.5;
  Item& low = spawn_one(50, 497);
  low.vy = 2.5;
  // The low item passes 498 in this step, as 497 plus at least 2.5 gives 499.5 or more. The high
  // one is far above the field and must stay, since it can still fall back in.
  items_move();
  EXPECT_EQ(high.flag, 1);
  EXPECT_EQ(low.flag, 0);
}

TEST_F(PlayerTest, CallInAboveY100HomesEveryItemForGood) {
  Item& near = spawn_one(200, 150);
  Item& far = spawn_one(20, 440);
  g.player.x = 200;
  g.player.y = 99;
  items_move();
  EXPECT_EQ(near.homing, 1);
  EXPECT_EQ(far.homing, 1);
  EXPECT_NEAR(near.y, 150 - 8, 1e-9) << "first homing step in the same update";
  g.player.y = 300;  // back down: they keep homing
  const double dx = g.player.x - far.x, dy = g.player.y - far.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  const double x0 = far.x, y0 = far.y;
  items_move();
  EXPECT_EQ(far.homing, 1);
  EXPECT_NEAR(far.x, x0 + dx / d * 8, 1e-9);
  EXPECT_NEAR(far.y, y0 + dy / d * 8, 1e-9);
}

TEST_F(PlayerTest, SlowPullWithin70Pixels) {
  g.player.x = 200;
  g.player.y = 300;
  Item& near = spawn_one(200, 231);  // 69 px above
  Item& edge = spawn_one(130, 300);  // exactly 70 px: not pulled
  near.vy = 1.0;
  edge.vy = 1.0;
  g.key_hold[KEY_LSHIFT] = 1;
  items_move();
  // The pull moves the item 3 px toward the ship, from 231 to 234, in place of its fall. It sets
  // no homing, so it ends when the key is released.
  EXPECT_NEAR(near.y, 234, 1e-9);
  EXPECT_EQ(near.vy, 1.0) << "the pull leaves the fall speed alone";
  EXPECT_EQ(near.homing, 0);
  EXPECT_NEAR(edge.y, 301.06, 1e-9) << "out of reach it falls";
  g.key_hold[KEY_LSHIFT] = 0;
  items_move();
  EXPECT_NEAR(near.y, 234 + 1.06, 1e-9) << "released, it falls on with its old speed";
}

TEST_F(PlayerTest, PickupEffectsAndCaps) {
  // Kind 0 adds 7 power and kind 3 adds 25, up to 300, so 295 ends at 300. Kind 1 adds 20 HP, up
  // to 50 on difficulty 0 and 80 on difficulty 1, so 45 becomes 50 or 65.
  struct Case {
    int kind, difficulty, power, hp;
    int power_after, hp_after;
  } cases[] = {
      {0, 0, 100, 30, 107, 30}, {3, 0, 100, 30, 125, 30}, {3, 0, 295, 30, 300, 30},
      {0, 0, 300, 30, 300, 30}, {1, 0, 0, 45, 0, 50},     {1, 1, 0, 45, 0, 65},
      {1, 1, 0, 70, 0, 80},
  };
  for (const Case& c : cases) {
    SetUp();
    g.difficulty = c.difficulty;
    g.player.power = c.power;
    g.player.hp = c.hp;
    g.player.hp_warned = 1;
    g.player.x = 100;
    g.player.y = 100;
    spawn_one(110, 110, c.kind);
    items_collect();
    EXPECT_EQ(live_items(), 0);
    EXPECT_TRUE(requested(SE_ITEM_GET));
    EXPECT_EQ(g.player.power, c.power_after) << "kind " << c.kind << " power " << c.power;
    EXPECT_EQ(g.player.hp, c.hp_after) << "kind " << c.kind << " hp " << c.hp;
    EXPECT_EQ(g.player.hp_warned, c.kind == 1 ? 0 : 1);
  }
}

TEST_F(PlayerTest, PickupNeedsLessThan20Pixels) {
  g.player.x = 100;
  g.player.y = 100;
  Item& touching = spawn_one(120, 100);
  Item& inside = spawn_one(100, 80.5);
  // One item is exactly 20 px away and stays; the other is 19.5 px away and is taken.
  items_collect();
  EXPECT_EQ(touching.flag, 1);
  EXPECT_EQ(inside.flag, 0);
}

}  // namespace
