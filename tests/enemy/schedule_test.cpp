/*
 * Runs the stage schedule without the play loop and compares what it creates with the table in
 * stage_schedule.h. The parameterised test steps timeline, enemies, boss and bullet groups through
 * the shared state g, copies each enemy as it is created, and then walks the copies beside the
 * table. The other tests call enemy_enter or stage_timeline on a prepared field to pin down slot
 * choice, hard-mode changes, refused requests and slot reuse.
 */
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "boss/boss.h"
#include "enemy/enemy.h"
#include "enemy_helpers.h"
#include "fakes/game_fixture.h"
#include "play/play_start.h"
#include "stage_schedule.h"

namespace {

using namespace stage;

// Lies 200 frames past the table's last creation at 2900, so a surplus enemy in that stretch would
// upset the size check.
constexpr int STAGE_END = 3100;

struct Seen {
  // The enemy is a copy because its slot moves on in the same frame and is reused later.
  int frame, slot;
  Enemy enemy;
};

int count_in_use() {
  int n = 0;
  for (const Enemy& e : g.enemy) n += e.flag != 0;
  for (const BulletGroup& grp : g.bullet_group) n += grp.flag != 0;
  return n;
}

// The enemy, boss and bullet steps of one play frame, in the play frame's order; returns the
// enemies the schedule created.
std::vector<Seen> play_frame_steps() {
  std::vector<Seen> created;
  stage_timeline();
  // This scan has to stay between creation and enemy_update, while cnt is 0 and the position is
  // still the one in the table. Going up by slot also gives enemies of one frame the table's
  // order.
  for (int i = 0; i < ENEMY_MAX; ++i)
    if (g.enemy[i].flag == 1 && g.enemy[i].cnt == 0)
      created.push_back({g.stage_frame, i, g.enemy[i]});
  enemy_update();
  // Both values must be read before boss_step, or the frame in which the boss enters could not be
  // told from later ones.
  const int before_boss = count_in_use();
  const int boss_was_active = g.boss_active;
  boss_step();
  if (g.boss_active != 0 && boss_was_active == 0) {
    EXPECT_GT(before_boss, 0) << "the boss should find enemies on the field";
    EXPECT_EQ(count_in_use(), 0) << "enemies and their groups vanish as the boss enters";
  }
  bullet_groups_update();
  // The ship shoots each phase of the boss down the moment it opens.
  if (g.boss_active != 0 && g.boss_state == 2) g.boss_hp = 0;
  return created;
}

// The stage from its first frame, the stage clock standing still while the boss is on.
std::vector<Seen> run_stage() {
  std::vector<Seen> created;
  init_play_data();
  int boss_frames = 0;
  while (g.stage_frame <= STAGE_END) {
    for (const Seen& s : play_frame_steps()) created.push_back(s);
    if (g.boss_active == 0)
      g.stage_frame += 1;
    else
      ++boss_frames;
  }
  EXPECT_GT(boss_frames, 0) << "the boss never came";
  return created;
}

class ScheduleTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScheduleTest, WholeStageCreatesEachEnemyAtItsFrameInItsSlot) {
  const int hard = GetParam();
  g.difficulty = hard;
  g.player.x = 192;
  g.player.y = 400;
  const std::vector<Seen> created = run_stage();

  // Fatal on mismatch, because the loop indexes both lists with the same n.
  ASSERT_EQ(created.size(), kStage.size());
  for (size_t n = 0; n < kStage.size(); ++n) {
    const Creation& want = kStage[n];
    const Seen& got = created[n];
    const Enemy& e = got.enemy;
    SCOPED_TRACE(::testing::Message() << "creation " << n << " at frame " << want.frame);
    EXPECT_EQ(got.frame, want.frame);
    EXPECT_EQ(got.slot, want.slot);
    EXPECT_EQ(e.x, want.x);
    EXPECT_EQ(e.y, want.y);
    EXPECT_EQ(e.pattern, want.wave->pattern);
    EXPECT_EQ(e.image, want.wave->image);
    EXPECT_EQ(e.bullet_pattern, want.wave->bullet_pattern);
    EXPECT_EQ(e.bullet_kind, want.wave->bullet_kind);
    EXPECT_EQ(e.bullet_color, want.wave->color[hard]);
    EXPECT_EQ(e.wait, want.wave->wait);
    EXPECT_EQ(e.hp, want.wave->hp[hard]);
    EXPECT_EQ(e.item[0], want.wave->item);
    EXPECT_EQ(e.item[5], want.wave->item);
    EXPECT_EQ(std::make_tuple(e.speed, e.angle, e.vx, e.vy), std::make_tuple(0.0, 0.0, 0.0, 0.0));
  }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ScheduleTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Hard" : "Normal"; });

using EnemyEnterTest = GameTest;

TEST_F(EnemyEnterTest, FillsTheLowestFreeSlot) {
  put_enemy(0, 10, 10);
  // A leftover planted in the free slot: creation must leave this field as it finds it.
  g.enemy[1].dir_shown = 2;
  const Spawn spawn{1, 2, 7, 2};
  // The last six values are bullet pattern 9, kind 3, colour 1, wait 12, hit points 13 and item 4,
  // all different, so a mix-up between them fails below.
  const ScheduleRow row{0, 0, 1, 1, {spawn}, 9, 3, 1, 12, 13, 4};
  ASSERT_EQ(enemy_enter(row, spawn), 1);
  const Enemy& e = g.enemy[1];
  EXPECT_EQ(e.flag, 1);
  EXPECT_EQ(e.cnt, 0);
  EXPECT_EQ(e.pattern, 7);
  EXPECT_EQ(e.dir, 1);
  EXPECT_EQ(e.image, 2);
  EXPECT_EQ(e.hp, 13);
  EXPECT_EQ(e.spare, 100);
  for (int code : e.item) EXPECT_EQ(code, 4);
  EXPECT_EQ(e.dir_shown, 2);  // the first update sets it
  EXPECT_GE(e.effect_variant, 0);
  EXPECT_LE(e.effect_variant, 4);
  EXPECT_EQ(std::make_tuple(e.x, e.y, e.speed, e.angle, e.vx, e.vy),
            std::make_tuple(1.0, 2.0, 0.0, 0.0, 0.0, 0.0));
  EXPECT_EQ(e.fire_frame, 30);
  EXPECT_EQ(std::make_tuple(e.bullet_pattern, e.bullet_kind, e.bullet_color, e.wait),
            std::make_tuple(9, 3, 1, 12));
  EXPECT_EQ(g.enemy[2].flag, 0);
}

TEST_F(EnemyEnterTest, HardRaisesLowColoursAndHitPoints) {
  // Hard adds 200 hit points and lifts colours 0 and 1 by one, while 2 and above stay: colour 1
  // with 300 becomes 2 with 500, colour 3 with 500 stays 3 with 700.
  struct Case {
    int difficulty, color, hp, want_color, want_hp;
  } cases[] = {
      {0, 0, 150, 0, 150}, {0, 1, 150, 1, 150}, {0, 3, 500, 3, 500},
      {1, 0, 150, 1, 350}, {1, 1, 300, 2, 500}, {1, 2, 300, 2, 500},
      {1, 3, 500, 3, 700}, {1, 4, 500, 4, 700}, {1, 1, 7000, 2, 7200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << " colour " << c.color);
    // Emptying slot 0 makes it the lowest free one again for each case.
    g.enemy[0] = Enemy{};
    g.difficulty = c.difficulty;
    const Spawn spawn{0, 0, MOVE_DROP_HOVER_CLIMB, 0};
    const ScheduleRow row{0, 0, 1, 1, {spawn}, BULLETS_AIMED, KIND_ROUND, c.color, 10, c.hp, 0};
    ASSERT_EQ(enemy_enter(row, spawn), 0);
    EXPECT_EQ(g.enemy[0].bullet_color, c.want_color);
    EXPECT_EQ(g.enemy[0].hp, c.want_hp);
  }
}

TEST_F(EnemyEnterTest, RequestsWithoutRoomOrDuringTheBossAreDropped) {
  g.stage_frame = 100;  // a frame with a pair in the schedule
  g.boss_active = 1;
  stage_timeline();
  for (const Enemy& e : g.enemy) EXPECT_EQ(e.flag, 0);
  const Spawn spawn{0, 0, MOVE_DROP_HOVER_CLIMB, 0};
  const ScheduleRow row{0, 0, 1, 1, {spawn}, BULLETS_AIMED, KIND_ROUND, COLOR_LIGHT, 10, 150, 0};
  // The field is empty here, so the refusal comes from the boss and not from a lack of room.
  EXPECT_EQ(enemy_enter(row, spawn), -1);

  g.boss_active = 0;
  for (int i = 0; i < ENEMY_MAX; ++i) put_enemy(i, i, 0);
  // The snapshot covers the whole Game, so a dropped request that still changed a field elsewhere
  // would show.
  const Game before = g;
  stage_timeline();
  EXPECT_EQ(std::memcmp(&before, &g, sizeof g), 0);
}

TEST_F(EnemyEnterTest, AFreedSlotIsTakenByTheNextCreation) {
  g.stage_frame = 100;
  stage_timeline();
  g.enemy[0].flag = 0;
  g.stage_frame = 110;
  stage_timeline();
  // Slot 1 is still taken, so the pair of frame 110 splits: the first goes to slot 0, the second
  // to slot 2.
  EXPECT_EQ(g.enemy[0].y, 130);
  EXPECT_EQ(g.enemy[0].x, 364);
  EXPECT_EQ(g.enemy[2].y, 130);
  EXPECT_EQ(g.enemy[2].x, 52);
}

}  // namespace
