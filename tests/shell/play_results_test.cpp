// The results after a play through the loop's own turn, with the records keeper beside them as
// the window game has it: whatever is chosen there, the record and the records end exactly as
// the same choice on the play's own screen leaves them without the results.
#include "session/play_results.h"

#include <gtest/gtest.h>

#include "boss/boss.h"
#include "fakes/game_fixture.h"
#include "files/records.h"
#include "play/play_start.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/main_loop.h"
#include "session/records_keeper.h"
#include "session/resets.h"
#include "shared/play_options.h"
#include "shared/settings.h"

namespace {

class PlayResultsTest : public GameTest {
 protected:
  struct Outcome {
    std::string records;  // as the file holds them
    uint64_t hash;        // of the whole record
    bool results_shown;
  };

  // A play lost to the game-over menu, `own_retry` (or Title) chosen there, and with the results
  // on, `item` chosen on them (-1: X goes on); then a few iterations with nothing held.
  Outcome play(bool with_results, bool own_retry, int item) {
    Records records{};
    RecordsKeeper keeper(records);
    PlayResults results;
    PlayResults* const shown = with_results ? &results : nullptr;
    const auto turn = [&] { EXPECT_TRUE(main_loop_turn(nullptr, &keeper, shown)); };
    const auto press = [&](int key) {
      fake.keys[key] = 1;
      turn();
      fake.keys[key] = 0;
      turn();
    };
    start_fresh_program(1);  // each play from the same fresh program, whatever ran before
    records_file.clear();    // nothing saved
    config = config_defaults();
    set_defaults();
    init_play_data();
    g.func_state = SCENE_PLAY;  // as the difficulty menu's confirm leaves it
    for (int i = 0; i < 30; ++i) turn();
    g.player.lives = 0;
    g.player.state = SHIP_HIT_WINDOW;  // hit, and no bomb to save it
    g.player.cnt = 1000;
    for (int i = 0; i < 300 && g.game_over == 0; ++i) turn();
    EXPECT_EQ(g.func_state, SCENE_PAUSE);
    turn();  // the game-over menu's first frame puts its cursor on Title
    // Either way the cursor moves last in the same iteration, so the bar's slide is the same:
    // to Retry, or to Retry and back to Title.
    if (own_retry) {
      turn();
      turn();
    } else {
      press(KEY_UP);
    }
    press(KEY_UP);
    fake.keys[KEY_Z] = 1;
    turn();
    fake.keys[KEY_Z] = 0;
    const bool results_shown = results.showing();
    if (results_shown) {
      for (int k = RESULTS_WATCH; k < item; ++k) press(KEY_DOWN);
      fake.keys[item < 0 ? KEY_X : KEY_Z] = 1;
      turn();
      fake.keys[item < 0 ? KEY_X : KEY_Z] = 0;
      EXPECT_TRUE(results.showing()) << "until the key is let go";
      turn();
      EXPECT_FALSE(results.showing());
    }
    for (int i = 0; i < 11; ++i) turn();
    EXPECT_FALSE(results.showing());
    return {encode_records(records), game_hash(), results_shown};
  }
};

}  // namespace

TEST_F(PlayResultsTest, EachChoiceEndsWithTheRecordAndRecordsOfThatChoiceWithoutThem) {
  struct Case {
    const char* name;
    bool own_retry;
    int item;
    bool same_as_retry;
  };
  const Case cases[] = {{"Title, then Retry", false, RESULTS_RETRY, true},
                        {"Retry, then Title", true, RESULTS_LEAVE, false},
                        {"Retry, then X", true, -1, true},
                        {"Title, then X", false, -1, false}};
  const Outcome retry = play(false, true, -1);
  const Outcome title = play(false, false, -1);
  ASSERT_NE(retry.hash, title.hash);
  ASSERT_NE(retry.records, title.records) << "a retry counts another play";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome shown = play(true, c.own_retry, c.item);
    EXPECT_TRUE(shown.results_shown);
    const Outcome& expected = c.same_as_retry ? retry : title;
    EXPECT_EQ(shown.hash, expected.hash);
    EXPECT_EQ(shown.records, expected.records);
  }
}

TEST_F(PlayResultsTest, TheLogCountsAPhaseCapturedAsTheRecordsDo) {
  Records records{};
  RecordsKeeper keeper(records);
  PlayResults results;
  start_fresh_program(1);
  records_file.clear();  // nothing saved
  config = config_defaults();
  const auto turns = [&](int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(main_loop_turn(nullptr, &keeper, &results));
  };
  // Each phase entered where the stage would, then played until its attack is on.
  const auto into_attack_of = [&](int phase) {
    g.stage_frame = 2300;
    g.boss_active = 1;
    g.boss_phase = phase - 1;
    boss_begin_phase(0);
    for (int i = 0; i < 200 && g.boss_state != BOSS_ATTACKING; ++i) turns(1);
    ASSERT_EQ(g.boss_phase, phase);
  };
  set_defaults();
  init_play_data();
  g.func_state = SCENE_PLAY;
  god_mode = true;  // the attacks' bullets never decide these cases
  turns(1);
  into_attack_of(0);
  g.boss_hp = 0;  // brought down: captured
  turns(2);
  into_attack_of(1);
  g.boss_time = 1;  // its time runs out
  turns(2);
  into_attack_of(2);
  fake.keys[KEY_X] = 1;  // a bomb, then brought down
  turns(3);
  fake.keys[KEY_X] = 0;
  g.boss_hp = 0;
  turns(2);
  god_mode = false;
  EXPECT_EQ(results.log().bombs_used, 1);
  EXPECT_EQ(results.log().phases_captured, 1u << 0);
  for (int phase = 0; phase < 3; ++phase)
    EXPECT_EQ(records.phase[RECORDS_REAL][0][phase].captures,
              (results.log().phases_captured >> phase & 1u))
        << "phase " << phase;
}
