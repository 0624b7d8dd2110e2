// The records file read back, damaged files set aside, and the records kept from real play
// frames of the game core: a capture, a timeout, a lost ship, a bomb, a clear.
#include "files/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "boss/boss.h"
#include "fakes/game_fixture.h"
#include "fakes/temp_dir.h"
#include "platform/key_codes.h"
#include "play/play_start.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/main_loop.h"
#include "session/records_keeper.h"
#include "shared/input.h"
#include "shared/play_options.h"

namespace {

Records sample_records() {
  Records r{};
  r.play[0] = {12, 3, 1, 2, 93, 98765};
  r.play[1] = {4, 0, 0, 0, 77, 1234};
  r.phase[RECORDS_REAL][0][2] = {9, 4, 3};
  r.phase[RECORDS_PRACTICE][1][6] = {5, 1, 4};
  return r;
}

bool same(const Records& a, const Records& b) {
  return encode_records(a) == encode_records(b);
}

}  // namespace

TEST(RecordsFileTest, ReadsBackWhatWasWrittenAndRefusesEveryDamage) {
  const std::string good = encode_records(sample_records());
  ASSERT_EQ(good.size(), RECORDS_FILE_SIZE);
  Records read;
  std::string error;
  ASSERT_TRUE(
      decode_records(reinterpret_cast<const unsigned char*>(good.data()), good.size(), read, error))
      << error;
  EXPECT_TRUE(same(read, sample_records()));

  // Each damage, with the checksum put right afterwards where it says so, so the check behind
  // the checksum is the one that must refuse it.
  auto with_checksum = [](std::string bytes) {
    const uint32_t sum = static_cast<uint32_t>(hash_bytes(bytes.data(), bytes.size() - 4));
    for (int b = 0; b < 4; ++b) bytes[bytes.size() - 4 + b] = static_cast<char>(sum >> (8 * b));
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* error_says;
  };
  std::string inconsistent = good;
  inconsistent[8 + 4] = 13;  // normal clears 13 of 12 plays
  std::string other_version = good;
  other_version[4] = 2;
  std::string flipped = good;
  flipped[100] ^= 0x40;
  // Graze stops at the goal that earns the extra ship: 100 on Normal, 500 on Hard.
  Records graze_at_goal = sample_records();
  graze_at_goal.play[0].best_graze = 100;
  graze_at_goal.play[1].best_graze = 500;
  ASSERT_TRUE(
      decode_records(reinterpret_cast<const unsigned char*>(encode_records(graze_at_goal).data()),
                     RECORDS_FILE_SIZE, read, error))
      << error;
  Records normal_graze_past = graze_at_goal, hard_graze_past = graze_at_goal;
  normal_graze_past.play[0].best_graze = 101;
  hard_graze_past.play[1].best_graze = 4000000000u;
  const Case cases[] = {
      {"empty", "", "bytes long"},
      {"cut short", good.substr(0, good.size() - 1), "bytes long"},
      {"one byte too many", good + "x", "bytes long"},
      {"another magic", with_checksum("ZREX" + good.substr(4)), "not a records file"},
      {"another version", with_checksum(other_version), "format version 2"},
      {"a flipped bit", flipped, "checksum"},
      {"counts that contradict", with_checksum(inconsistent), "contradict"},
      {"a Normal graze past its goal", encode_records(normal_graze_past), "contradict"},
      {"a Hard graze past its goal", encode_records(hard_graze_past), "contradict"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    error.clear();
    EXPECT_FALSE(decode_records(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                c.bytes.size(), read, error));
    EXPECT_NE(error.find(c.error_says), std::string::npos) << error;
    EXPECT_TRUE(same(read, Records{}));
  }
}

TEST(RecordsFileTest, MissingStartsEmptyDamagedIsSetAsideSavedReadsBack) {
  TempDir dir;
  const std::string path = dir.file("deep/er/records.dat");
  EXPECT_TRUE(same(load_records(path), Records{}));
  EXPECT_FALSE(std::filesystem::exists(path));  // reading never writes

  ASSERT_TRUE(save_records(path, sample_records()));
  EXPECT_TRUE(same(load_records(path), sample_records()));

  // Loads the records over a damaged file; what it said.
  const auto load_damaged = [&](const char* damage) {
    dir.write_text("deep/er/records.dat", damage);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(same(load_records(path), Records{}));
    return testing::internal::GetCapturedStderr();
  };
  const std::string said = load_damaged("not records at all");
  EXPECT_NE(said.find("damaged"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
  // The next save starts over cleanly.
  ASSERT_TRUE(save_records(path, Records{}));
  EXPECT_TRUE(same(load_records(path), Records{}));

  // A second damaged file goes beside the first, which stays as it was.
  const std::string again = load_damaged("damaged again");
  EXPECT_NE(again.find("records.dat.damaged-2"), std::string::npos) << again;
  const auto text = [&](const std::string& name) {
    const std::vector<unsigned char> bytes = dir.read(name);
    return std::string(bytes.begin(), bytes.end());
  };
  EXPECT_EQ(text("deep/er/records.dat.damaged"), "not records at all");
  EXPECT_EQ(text("deep/er/records.dat.damaged-2"), "damaged again");
}

namespace {

// Play frames of the real core with the keeper watching, as the window game runs them.
class RecordsKeeperTest : public GameTest {
 protected:
  Records records{};
  RecordsKeeper keeper{records};

  void SetUp() override {
    GameTest::SetUp();
    set_defaults();
    init_play_data();
    g.func_state = SCENE_DIFFICULTY;
    iterate();                  // nothing pressed: still choosing
    g.func_state = SCENE_PLAY;  // as the difficulty menu's confirm leaves it
    iterate();
  }

  void iterate(int n = 1) {
    for (int i = 0; i < n; ++i) {
      keeper.before_iteration();
      ASSERT_TRUE(main_loop_body());
      keeper.after_iteration();
    }
  }

  // Play frames until the boss attacks in `phase` (entering it where the stage would).
  void into_attack_of(int phase) {
    g.stage_frame = phase < 3 ? 2300 : 3550;
    g.boss_active = 1;
    g.boss_phase = phase - 1;
    boss_begin_phase(0);
    for (int i = 0; i < 200 && g.boss_state != BOSS_ATTACKING; ++i) iterate();
    ASSERT_EQ(g.boss_state, BOSS_ATTACKING);
    ASSERT_EQ(g.boss_phase, phase);
  }

  const PhaseRecords& real(int phase) { return records.phase[RECORDS_REAL][0][phase]; }
};

}  // namespace

TEST_F(RecordsKeeperTest, CaptureTimeoutAndLostShipAreToldApart) {
  god_mode = true;  // the attacks' bullets never decide these cases
  EXPECT_EQ(records.play[0].plays, 1u);

  into_attack_of(0);
  EXPECT_EQ(real(0).attempts, 1u);
  g.boss_hp = 0;  // the shots have brought it down
  iterate(2);
  EXPECT_EQ(g.boss_phase, 1);
  EXPECT_EQ(real(0).captures, 1u);
  EXPECT_EQ(real(0).timeouts, 0u);

  into_attack_of(1);
  g.boss_time = 1;  // the attack's last frame
  iterate(2);
  EXPECT_EQ(g.boss_phase, 2);
  EXPECT_EQ(real(1).attempts, 1u);
  EXPECT_EQ(real(1).captures, 0u);
  EXPECT_EQ(real(1).timeouts, 1u);

  into_attack_of(2);
  god_mode = false;
  g.player.state = SHIP_HIT_WINDOW;  // hit, and no bomb to save it
  g.player.cnt = 1000;
  iterate();
  ASSERT_EQ(g.player.state, SHIP_RESPAWN_GLIDE);
  g.boss_hp = 0;
  iterate(2);
  EXPECT_EQ(g.boss_active, 0);
  EXPECT_EQ(real(2).attempts, 1u);
  EXPECT_EQ(real(2).captures, 0u);  // beaten, but a ship was lost
  EXPECT_EQ(real(2).timeouts, 0u);

  into_attack_of(3);
  g.player.state = SHIP_NORMAL;  // the new ship has glided in
  g.player.cnt = 0;
  fake.keys[KEY_X] = 1;  // a bomb
  iterate(3);
  fake.keys[KEY_X] = 0;
  ASSERT_EQ(g.bomb_active, 1);
  g.boss_hp = 0;
  iterate(2);
  EXPECT_EQ(real(3).captures, 0u);  // beaten with a bomb
  EXPECT_EQ(records.phase[RECORDS_PRACTICE][0][3].attempts, 0u);
  EXPECT_GT(records.play[0].frames_played, 140u * 4);
  god_mode = false;
}

TEST_F(RecordsKeeperTest, AClearCountsWithItsMissesAndBombsAndPracticeCountsApart) {
  god_mode = true;
  into_attack_of(6);
  g.boss_defeats = 1;
  g.player.graze = 57;
  g.boss_hp = 0;
  for (int i = 0; i < 200 && g.func_state != SCENE_STAGE_CLEAR; ++i) iterate();
  ASSERT_EQ(g.func_state, SCENE_STAGE_CLEAR);
  EXPECT_EQ(records.play[0].clears, 1u);
  EXPECT_EQ(records.play[0].clears_without_miss, 1u);
  EXPECT_EQ(records.play[0].clears_without_bomb, 1u);
  EXPECT_EQ(records.play[0].best_graze, 57u);
  EXPECT_EQ(real(6).captures, 1u);
  iterate(5);  // the clear screen counts nothing more
  EXPECT_EQ(records.play[0].clears, 1u);
  EXPECT_EQ(records.play[0].plays, 1u);

  // A practice play: its phases go to the practice table, plays and clears are not counted.
  keeper.set_practice(true);
  play_reset();
  g.func_state = SCENE_PLAY;
  iterate();
  into_attack_of(5);
  g.boss_time = 1;
  iterate(2);
  EXPECT_EQ(records.phase[RECORDS_PRACTICE][0][5].attempts, 1u);
  EXPECT_EQ(records.phase[RECORDS_PRACTICE][0][5].timeouts, 1u);
  EXPECT_EQ(real(5).attempts, 0u);
  EXPECT_EQ(records.play[0].plays, 1u);
  god_mode = false;
}

// Counts at the largest number the file holds stay there, and a count of a part never passes its
// whole: after a play with a timeout, a capture and a clear, the file still reads back.
TEST_F(RecordsKeeperTest, CountsAtTheirLargestStayThereAndTheFileStillReadsBack) {
  constexpr uint32_t MOST = UINT32_MAX;
  records.play[0] = {MOST, MOST, MOST, MOST, 0, MOST - 1};
  records.phase[RECORDS_REAL][0][5] = {MOST, 0, MOST};  // every attempt timed out
  records.phase[RECORDS_REAL][0][6] = {MOST, MOST, 0};  // every attempt captured
  god_mode = true;
  into_attack_of(5);
  g.boss_time = 1;
  iterate(2);
  into_attack_of(6);
  g.boss_defeats = 1;
  g.boss_hp = 0;
  for (int i = 0; i < 200 && g.func_state != SCENE_STAGE_CLEAR; ++i) iterate();
  ASSERT_EQ(g.func_state, SCENE_STAGE_CLEAR);
  god_mode = false;

  EXPECT_EQ(records.play[0].plays, MOST);
  EXPECT_EQ(records.play[0].clears, MOST);
  EXPECT_EQ(records.play[0].clears_without_miss, MOST);
  EXPECT_EQ(records.play[0].frames_played, MOST);
  EXPECT_EQ(real(5).attempts, MOST);
  EXPECT_EQ(real(5).timeouts, MOST);
  EXPECT_EQ(real(6).captures, MOST);
  const std::string bytes = encode_records(records);
  Records read;
  std::string error;
  EXPECT_TRUE(decode_records(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             read, error))
      << error;
}
