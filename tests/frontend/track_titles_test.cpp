/*
 * Checks when and where the stage's and the boss's track titles are drawn. Both follow one height
 * curve, visible from frame 61 to 335, the stage's driven by stage_frame and the boss's by
 * boss_cnt. The boss's title also depends on which appearance is under way and on
 * track_title_shown, which track_titles_step sets once the title has run its full course.
 */
#include "render/track_titles.h"

#include "frontend_fixture.h"
#include "render/track_title_texts.h"

using TrackTitleTest = FrontendTest;

TEST_F(TrackTitleTest, RisesStaysAndSinksBehindTheBottomFrame) {
  struct Case {
    int v, y;
  };
  const Case cases[] = {{60, TRACK_TITLE_HIDDEN},
                        {61, 478},
                        {89, 444},
                        {90, 444},
                        {304, 444},
                        {305, 448},
                        {335, 483},
                        {336, TRACK_TITLE_HIDDEN},
                        {-5, TRACK_TITLE_HIDDEN}};
  for (const Case& k : cases) {
    EXPECT_EQ(track_title_y(k.v), k.y) << k.v;
    fake.calls.clear();
    g.stage_frame = k.v;
    draw_stage_track_title();
    if (k.y == TRACK_TITLE_HIDDEN) {
      // A hidden title must make no call at all, not merely draw out of sight.
      EXPECT_EQ(fake.calls.size(), 0u) << k.v;
    } else {
      EXPECT_EQ(fake.count("DrawText 234 " + std::to_string(k.y) + " " + STAGE_TRACK_TITLE +
                           " 4294967295"),
                1)
          << k.v;
    }
  }
}

TEST_F(TrackTitleTest, TextsAreNotesFollowedByATitle) {
  for (const std::string text : {STAGE_TRACK_TITLE, BOSS_TRACK_TITLE}) {
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(text.rfind("♪:", 0), 0u) << text;
    EXPECT_GT(text.size(), std::string("♪:").size()) << text;
    EXPECT_EQ(text.find('%'), std::string::npos) << text;
  }
}

class BossTrackTitleTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    g.boss_entry_frame[0] = 2300;
    g.boss_entry_frame[1] = 3550;
  }
  // Runs the overlay for boss_cnt = from..to as a play frame does (the step, then the drawing);
  // returns how many frames drew it.
  int run(int from, int to) {
    int drawn = 0;
    for (int v = from; v <= to; ++v) {
      // Cleared every frame, or earlier frames' drawings would be counted again in the sum.
      fake.calls.clear();
      g.boss_cnt = v;
      track_titles_step();
      draw_boss_track_title();
      drawn += fake.count("DrawText 280 ");
    }
    return drawn;
  }
};

TEST_F(BossTrackTitleTest, OnlyTheSecondAppearanceShowsIt) {
  // This run must also leave track_title_shown at 0, or the second appearance would draw nothing.
  g.stage_frame = 2300;
  EXPECT_EQ(run(0, 400), 0);
  g.stage_frame = 3550;
  EXPECT_EQ(run(0, 400), 335 - 61 + 1);
  EXPECT_EQ(g.track_title_shown, 1);
}

TEST_F(BossTrackTitleTest, PhaseEndingEarlyCutsItOffAndTheNextPhaseRunsItAgain) {
  g.stage_frame = 3550;
  EXPECT_EQ(run(0, 200), 200 - 61 + 1);
  // Stopped at 200, the title had 140 of its 275 frames and does not yet count as shown.
  EXPECT_EQ(g.track_title_shown, 0);
  // boss_cnt starts over with the next phase.
  EXPECT_EQ(run(0, 336), 335 - 61 + 1);
  EXPECT_EQ(g.track_title_shown, 1);
  // Every later phase of this play shows nothing.
  EXPECT_EQ(run(0, 336), 0);
}

TEST_F(BossTrackTitleTest, DrawnAtTheOverlayHeight) {
  g.stage_frame = 3550;
  g.boss_cnt = 305;
  // Drawn without the step: the height comes from boss_cnt alone, and 305 gives 448 as in the
  // table above.
  draw_boss_track_title();
  EXPECT_EQ(fake.count(std::string("DrawText 280 448 ") + BOSS_TRACK_TITLE + " "), 1);
}
