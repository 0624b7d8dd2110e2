// The practice menu: which parts a player's records open, and the shot power chosen on the scale
// the HUD shows, kept for the next practice.
#include <string>

#include "fakes/language.h"
#include "files/records.h"
#include "frontend/side_screens.h"
#include "frontend_fixture.h"
#include "record/game.h"
#include "record/scenes.h"
#include "shared/input.h"

namespace {

class PracticeMenuTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    player_records = Records{};
    practice_all_open = false;
    side.practice = PracticeChoice{};
  }
  void TearDown() override {
    player_records = Records{};
    side.practice = PracticeChoice{};
    FrontendTest::TearDown();
  }
};

// The parts open on each difficulty, as a string: "S" for the stage, "A" the first appearance,
// digits for the phases (1 to 7), "-" for a closed part.
std::string open_parts(int difficulty) {
  std::string out;
  for (int part = 0; part < PRACTICE_PARTS; ++part) {
    const char mark = part == PART_STAGE ? 'S'
                      : part == PART_FIRST_APPEARANCE
                          ? 'A'
                          : static_cast<char>('1' + part - PART_PHASE_FIRST);
    out += practice_part_open(difficulty, part) ? mark : '-';
  }
  return out;
}

}  // namespace

TEST_F(PracticeMenuTest, APlayersRecordsOpenThePartsTheyReached) {
  struct Case {
    const char* what;
    void (*records)(Records&);
    const char* normal;
    const char* hard;
  };
  const Case cases[] = {
      {"no records", [](Records&) {}, "S--------", "S--------"},
      {"phase 1 begun once on normal", [](Records& r) { r.phase[RECORDS_REAL][0][0].attempts = 1; },
       "SA1------", "S--------"},
      {"phase 2 begun on hard", [](Records& r) { r.phase[RECORDS_REAL][1][1].attempts = 1; },
       "S--------", "S--2-----"},
      {"the last phase begun on normal",
       [](Records& r) { r.phase[RECORDS_REAL][0][BOSS_PHASE_COUNT - 1].attempts = 1; }, "S-------7",
       "S--------"},
      {"phase 4 reached in practice only",
       [](Records& r) { r.phase[RECORDS_PRACTICE][0][3].attempts = 5; }, "S--------", "S--------"},
      {"a clear on hard", [](Records& r) { r.play[1].clears = 1; }, "S--------", "SA1234567"},
      {"played without reaching the boss", [](Records& r) { r.play[0].plays = 9; }, "S--------",
       "S--------"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    player_records = Records{};
    k.records(player_records);
    EXPECT_EQ(open_parts(0), k.normal);
    EXPECT_EQ(open_parts(1), k.hard);
  }
}

TEST_F(PracticeMenuTest, ShotPowerReadsAsTheHudShowsItAndIsKeptForTheNextPractice) {
  ASSERT_TRUE(speak(Language::ENGLISH));
  g.func_state = SCENE_TITLE;
  enter_side_screen(SCENE_PRACTICE);
  // Difficulty, part, then the power step, where Right raises the power.
  side.practice_step = 2;
  g.key_hold[KEY_RIGHT] = 1;
  practice_menu_step();
  g.key_hold[KEY_RIGHT] = 0;
  fake.calls.clear();
  practice_menu_step();
  EXPECT_EQ(fake.count("DrawText 60 200 Shot power   <  0.10  >   (0.00 to 3.00)"), 1)
      << ::testing::PrintToString(fake.matching("DrawText 60 200"));

  side.practice.power = 150;
  fake.calls.clear();
  practice_menu_step();
  EXPECT_EQ(fake.count("DrawText 60 200 Shot power   <  1.50  >   (0.00 to 3.00)"), 1);

  // Back to the title and into practice again: the power chosen last is still there.
  enter_side_screen(SCENE_PRACTICE);
  EXPECT_EQ(side.practice.power, 150);
  EXPECT_EQ(side.practice_step, 0);
}
