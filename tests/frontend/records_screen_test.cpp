// The Records screen: Left and Right turn its pages round, each page shows its own counts, and
// the largest counts a file can hold stay inside their columns in both languages.
#include <cstdint>
#include <memory>

#include "fakes/headless_screen.h"
#include "files/records.h"
#include "frontend/frontend_fixture.h"
#include "frontend/side_screens.h"
#include "platform/key_codes.h"
#include "record/scenes.h"

namespace {

class RecordsScreenTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    player_records = Records{};
    g.func_state = SCENE_RECORDS;
    side.records_page = 1;  // as an earlier visit left it
    enter_side_screen(SCENE_RECORDS);
  }
  void TearDown() override {
    player_records = Records{};
    FrontendTest::TearDown();
  }

  // One frame of the screen with `key` freshly pressed (none for 0); the page it showed.
  int frame(int key = 0) {
    release_all();
    if (key != 0) press_key(key);
    fake.calls.clear();
    records_step();
    return side.records_page;
  }
  bool drew_text(int x, int y, const std::string& text) const {
    return fake.count("DrawText " + std::to_string(x) + " " + std::to_string(y) + " " + text +
                      " ") == 1;
  }
};

}  // namespace

TEST_F(RecordsScreenTest, LeftAndRightTurnThePagesRoundAndEachShowsItsOwnCounts) {
  player_records.phase[RECORDS_REAL][0][0] = {11, 2, 3};
  player_records.phase[RECORDS_PRACTICE][1][6] = {44, 5, 6};
  player_records.play[1].plays = 77;
  struct Step {
    int key;
    int page;
  };
  // Coming in shows the page the last visit left.
  const Step steps[] = {{0, 1},        {KEY_RIGHT, 0}, {KEY_RIGHT, 1},
                        {KEY_LEFT, 0}, {0, 0},         {KEY_LEFT, 1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    ASSERT_EQ(frame(s.key), s.page);
    const bool play = s.page == 0;
    // The real play's counts: plays on Hard, and boss phase 1 on Normal, below the play rows.
    EXPECT_EQ(drew_text(480, 104, "77"), play);
    EXPECT_EQ(drew_text(200, 284, "11 / 2 / 3"), play);
    // The practice's: boss phase 7 on Hard, from the top of the page.
    EXPECT_EQ(drew_text(420, 244, "44 / 5 / 6"), !play);
    EXPECT_EQ(fake.count("DrawText 40 456 ←→：ページ " + std::to_string(s.page + 1) + " / 2"), 1);
    EXPECT_EQ(g.func_state, SCENE_RECORDS);
  }
  frame(KEY_X);
  EXPECT_EQ(g.func_state, SCENE_TITLE);
}

namespace {

// The screen drawn by the real platform, headless, with the generated assets and a system font.
class RecordsScreenPictureTest : public RecordsScreenTest {
 protected:
  std::unique_ptr<HeadlessScreen> screen;

  void SetUp() override {
    RecordsScreenTest::SetUp();
    screen = std::make_unique<HeadlessScreen>();
    ASSERT_TRUE(screen->ready());
  }
  void TearDown() override {
    screen.reset();
    RecordsScreenTest::TearDown();
  }

  // The page drawn; true when every pixel of the rectangle [x1, x2) x [y1, y2) is black.
  bool black(int x1, int x2, int y1, int y2) {
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x)
        if ((screen->pixel(x, y) & 0xFFFFFFu) != 0) return false;
    return true;
  }
  void draw_page(int page) {
    side.records_page = page;
    release_all();
    ASSERT_EQ(pf->ClearScreen(), 0);
    records_step();
    ASSERT_EQ(pf->PresentFrame(), 0);
  }
};

}  // namespace

TEST_F(RecordsScreenPictureTest, TheLargestCountsStayInsideTheirColumns) {
  constexpr uint32_t MOST = UINT32_MAX;
  for (PlayRecords& p : player_records.play) p = {MOST, MOST, MOST, MOST, MOST, MOST};
  // The widest a count is drawn (six characters: 999999, 99999k) and the largest.
  const PhaseRecords rows[] = {
      {999999, 999999, 999999}, {99999999, 99999999, 99999999}, {MOST, MOST, MOST}};
  for (auto& kind : player_records.phase)
    for (auto& difficulty : kind)
      for (int phase = 0; phase < BOSS_PHASE_COUNT; ++phase) difficulty[phase] = rows[phase % 3];
  // Strips just left of each column, and at the right edge of the screen, along the rows of
  // numbers: nothing of a row may reach into them.
  struct Band {
    int page;
    int y1, y2;
    int columns[3];
  };
  const Band bands[] = {
      {0, 104, 224, {322, 472, 632}},  // the play rows
      {0, 284, 424, {192, 412, 632}},  // the real play's boss phases
      {1, 124, 264, {192, 412, 632}},  // the practice's
  };
  for (Language language : {Language::JAPANESE, Language::ENGLISH}) {
    ASSERT_TRUE(speak(language));
    for (const Band& b : bands) {
      draw_page(b.page);
      EXPECT_FALSE(black(b.columns[0] + 8, b.columns[0] + 80, b.y1, b.y2)) << "nothing drawn";
      for (int x : b.columns)
        EXPECT_TRUE(black(x, x + 8, b.y1, b.y2))
            << "page " << b.page << ", rows from y " << b.y1 << ", strip at x " << x << ", "
            << language_code(language);
    }
  }
}
