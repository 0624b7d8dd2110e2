// The Records screen: Left and Right turn its pages round, each page shows its own counts, and
// the largest counts a file can hold stay inside their columns in both languages.
#include <unistd.h>

#include <climits>
#include <memory>

#include "frontend/frontend_fixture.h"
#include "frontend/side_screens.h"
#include "platform/key_codes.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/records.h"
#include "shell/scenes.h"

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
  // Coming in starts on the first page, whatever the last visit left.
  const Step steps[] = {{0, 0},        {KEY_RIGHT, 1}, {KEY_RIGHT, 0},
                        {KEY_LEFT, 1}, {0, 1},         {KEY_LEFT, 0}};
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
  std::unique_ptr<Platform> platform;
  char old_dir[PATH_MAX] = {};

  void SetUp() override {
    RecordsScreenTest::SetUp();
    ASSERT_NE(getcwd(old_dir, sizeof old_dir), nullptr);
    platform = create_sdl_platform(SdlMode::Headless);
    ASSERT_TRUE(platform);
    ASSERT_EQ(platform->InitLibrary(), 0);
    ASSERT_EQ(chdir(ZENTAROK_ASSET_DIR), 0) << "the generated assets are missing";
    pf = platform.get();
    pf->SetDrawTarget(SCREEN_BACK);
    queue_all_assets();
    while (pf->PendingLoadCount() > 0) pf->SleepMs(1);
  }
  void TearDown() override {
    pf = nullptr;
    platform.reset();
    if (old_dir[0] != 0) {
      EXPECT_EQ(chdir(old_dir), 0);
    }
    RecordsScreenTest::TearDown();
  }

  // The page drawn; true when every pixel of the rectangle [x1, x2) x [y1, y2) is black.
  bool black(int x1, int x2, int y1, int y2) {
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) {
        uint32_t argb = 0;
        EXPECT_TRUE(sdl_platform_read_pixel(platform.get(), x, y, &argb));
        if ((argb & 0xFFFFFFu) != 0) return false;
      }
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
