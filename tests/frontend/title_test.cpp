/*
 * Runs the title and difficulty steps one frame at a time and checks what each leaves behind. A
 * test puts counters, cursor and keys into the shared state g, calls the step directly, then reads
 * g and the calls logged in fake.calls. The main loop does not run here, so a test releases or
 * ages its keys itself and clears the log before counting a later frame's calls. Much turns on
 * title_cnt: at 0 the fade and the rise start afresh, at 1 they go on from the values already in
 * g.
 */
#include <algorithm>
#include <cmath>

#include "frontend/frontend.h"
#include "frontend_fixture.h"
#include "record/scenes.h"
#include "shared/input.h"
#include "shared/sound.h"

using TitleTest = FrontendTest;

TEST_F(TitleTest, AnimationValuesAcrossTheCycle) {
  // Neither prior value is one a restart gives, so a row shows whether the step started afresh (2
  // and 0) or went on from what it found (102 and -50.07).
  constexpr int PRIOR_ALPHA = 100;
  constexpr float PRIOR_RISE = -50.0f;
  // global_frame 210 sits 30 frames into a pulse period: 30 sin(30 x 2pi/180) + 225 = 250.98.
  constexpr int PULSE_AT_210 = 250;
  struct Case {
    int c;
    int alpha;
    float rise;
    int cnt_after;
  };
  // The rows sit on the edges of the cycle: 120 is the last frame that adds 2, 121 the first that
  // takes the pulse, 3079 still pulses and 3080 takes 2 away. The rise is worked out in double and
  // rounded once to float, which the exact comparison relies on.
  const Case cases[] = {
      {0, 2, 0.0f, 1},
      {120, PRIOR_ALPHA + 2, static_cast<float>(PRIOR_RISE - 0.07), 121},
      {121, PULSE_AT_210, static_cast<float>(PRIOR_RISE - 0.07), 122},
      {3079, PULSE_AT_210, static_cast<float>(PRIOR_RISE - 0.07), 3080},
      {3080, PRIOR_ALPHA - 2, static_cast<float>(PRIOR_RISE - 0.07), 3081},
      {3200, 2, 0.0f, 1},  // the cycle starts over
  };
  for (const Case& k : cases) {
    g.title_cnt = k.c;
    g.title_alpha = PRIOR_ALPHA;
    g.title_rise = PRIOR_RISE;
    g.global_frame = 210;
    fake.calls.clear();
    title_step();
    EXPECT_EQ(g.title_alpha, k.alpha) << "c " << k.c;
    EXPECT_EQ(g.title_rise, k.rise) << "c " << k.c;
    EXPECT_EQ(g.title_cnt, k.cnt_after) << "c " << k.c;
    EXPECT_EQ(fake.count("SetBlendMode 1 " + std::to_string(k.alpha)), 1) << "c " << k.c;
  }
}

// Back from Options the cycle goes on from where it was (title_cnt 1), and the fade-in then
// starts from the pulse: it stops at full, which is what the picture was drawn at anyway.
TEST_F(TitleTest, AFadeInFromABrightPulseStopsAtFull) {
  g.title_cnt = 1;
  g.title_alpha = 250;
  // The counter runs from 1 to 120, the whole fade-in after its restart frame. Alpha goes 252,
  // 254, then stays at 255 from the third frame.
  for (int frame = 1; frame <= 120; ++frame) {
    fake.calls.clear();
    title_step();
    ASSERT_EQ(g.title_alpha, std::min(250 + 2 * frame, 255)) << frame;
    EXPECT_EQ(fake.count("SetBlendMode 1 " + std::to_string(g.title_alpha)), 1) << frame;
  }
}

TEST_F(TitleTest, PulseStaysWithinItsBandOverAPeriod) {
  // The pulse is 225 plus or minus 30, so 195 to 255, and 180 frames cover one full period. The
  // counter is put back to 500 each time because the step advances it.
  for (int frame = 0; frame < 180; ++frame) {
    g.title_cnt = 500;
    g.global_frame = frame;
    title_step();
    EXPECT_GE(g.title_alpha, 195) << frame;
    EXPECT_LE(g.title_alpha, 255) << frame;
  }
}

TEST_F(TitleTest, ShipRisesWithTitleRiseAndAlternatesCellsEverySixFrames) {
  struct Case {
    int c;
    const char* ship;
  };
  // 480 - 10 - 0.07, drawn at scale 0.7 in single precision; cell = (c mod 12) / 6.
  const Case cases[] = {
      {5, "DrawImageRotatedF 528.000 469.930 0.7000 0.0000 300 1 0"},
      {6, "DrawImageRotatedF 528.000 469.930 0.7000 0.0000 301 1 0"},
      {12, "DrawImageRotatedF 528.000 469.930 0.7000 0.0000 300 1 0"},
  };
  // The step lowers the rise by 0.07 before drawing, hence 480 - 10.07 = 469.93. It is set again
  // for each row so that the lowering does not add up.
  for (const Case& k : cases) {
    g.title_cnt = k.c;
    g.title_rise = -10.0f;
    fake.calls.clear();
    title_step();
    EXPECT_EQ(fake.count(k.ship), 1) << k.c << testing::PrintToString(fake.calls);
  }
}

TEST_F(TitleTest, DriftingPictureSwaysAroundItsRestingPlace) {
  struct Case {
    // The rows fit x = -70 + 80 sin(2 pi c/1000) and y = 90 + 10 sin(2 pi c/500). At c 125 that is
    // -70 + 56.57 = -13.43 and 90 + 10 = 100.
    int c, x, y;
  };
  // Both positions are truncated toward zero: -13.43 gives -13, 89.99999 gives 89.
  const Case cases[] = {
      {0, -70, 90}, {125, -13, 100}, {250, 10, 89}, {375, -13, 80}, {750, -150, 89}};
  for (const Case& k : cases) {
    g.title_cnt = k.c;
    fake.calls.clear();
    title_step();
    EXPECT_TRUE(drew(draw(k.x, k.y, TITLE_BASE + 8, 0)))
        << k.c << testing::PrintToString(fake.calls);
  }
}

TEST_F(TitleTest, DrawsMenuEditionTextAndCursorBar) {
  g.menu_cursor = 2;
  title_step();
  EXPECT_TRUE(drew(draw(0, 350, MENU_BASE, 1)));
  // Start, options, instructions and practice down the left; replays, records and exit to the
  // right.
  const int items[] = {1, 7, 18, 19, 20, 21, 2};
  // Four items fill the left column and three the right, 50 pixels apart. Item 5 lands at 330,
  // 300, and the bar for cursor 5 is expected 30 pixels to its left, at 300, 300.
  for (int k = 0; k < 7; ++k) {
    EXPECT_TRUE(drew(draw(k < 4 ? 30 : 330, 250 + 50 * (k % 4), TITLE_BASE + items[k], 1)))
        << items[k];
  }
  fake.calls.clear();
  g.menu_cursor = 5;
  title_step();
  EXPECT_TRUE(drew(draw(300, 300, MENU_BASE, 1)));
  EXPECT_TRUE(drew(draw(0, 30, TITLE_BASE + 9, 1)));
  EXPECT_EQ(fake.count("DrawText 340 195 体験版　Ver:1.00 4294967295"), 1);
}

TEST_F(TitleTest, CursorMovesDownBeforeUpAndWraps) {
  struct Case {
    int from;
    bool down, up;
    int to;
    bool sound;
  };
  // With both directions pressed, down wins: 2 goes to 3. Down comes from the keyboard and up from
  // the pad, so both kinds of input are covered.
  const Case cases[] = {
      {0, true, false, 1, true}, {6, true, false, 0, true},   {0, false, true, 6, true},
      {2, true, true, 3, true},  {1, false, false, 1, false}, {3, true, false, 4, true},
      {5, true, false, 6, true},
  };
  for (const Case& k : cases) {
    release_all();
    g.se_request[SE_SELECT] = 0;
    g.menu_cursor = k.from;
    if (k.down) press_key(KEY_DOWN);
    if (k.up) press_bit(config.pad.up);
    title_step();
    EXPECT_EQ(g.menu_cursor, k.to) << k.from << k.down << k.up;
    EXPECT_EQ(g.se_request[SE_SELECT], k.sound ? 1 : 0) << k.from << k.down << k.up;
  }
}

TEST_F(TitleTest, HeldKeyMovesTheCursorOnce) {
  press_key(KEY_DOWN);
  title_step();
  // A hold count of 2 means the key is still down from an earlier frame. Only a fresh press moves
  // the cursor, so it stays at 1.
  g.key_hold[KEY_DOWN] = 2;
  title_step();
  EXPECT_EQ(g.menu_cursor, 1);
}

TEST_F(TitleTest, ConfirmLeadsToEachItemsScene) {
  struct Case {
    int item;
    int scene;
    int cursor_after;
    int quit;
    int cnt_after;
  };
  const Case cases[] = {
      {0, SCENE_DIFFICULTY, 0, 0, 1}, {1, SCENE_OPTIONS, 0, 0, 1}, {2, SCENE_PAGES, 0, 0, 1},
      {3, SCENE_PRACTICE, 0, 0, 1},   {4, SCENE_REPLAYS, 0, 0, 1}, {5, SCENE_RECORDS, 0, 0, 1},
      {6, SCENE_TITLE, 6, 1, 501},  // exit: the loop ends at the next input sampling
  };
  for (const Case& k : cases) {
    // A fresh Game keeps the last row's scene, quit request and sound request from passing for
    // this row's.
    g = Game{};
    g.func_state = SCENE_TITLE;
    g.menu_cursor = k.item;
    g.title_cnt = 500;
    press_bit(config.pad.shot);
    title_step();
    EXPECT_EQ(g.func_state, k.scene) << k.item;
    EXPECT_EQ(g.menu_cursor, k.cursor_after) << k.item;
    EXPECT_EQ(g.quit_request, k.quit) << k.item;
    // Leaving for another scene sets the counter to 1, not 0, which lets a return skip the
    // restart. Exit stays on the title, so there the counter just goes on from 500 to 501.
    EXPECT_EQ(g.title_cnt, k.cnt_after) << k.item;
    EXPECT_EQ(g.se_request[SE_CONFIRM], 1) << k.item;
  }
}

TEST_F(TitleTest, BackFromOptionsResumesTheFadeWhereItWas) {
  g.func_state = SCENE_TITLE;
  g.title_cnt = 2000;
  g.menu_cursor = 1;
  g.title_rise = -140.0f;
  press_key(KEY_Z);
  title_step();
  ASSERT_EQ(g.func_state, SCENE_OPTIONS);
  // Taken after the confirming step, since that frame still moves both values. The alpha + 2
  // expected below needs a pulse of 253 at most, as the fade stops at 255.
  const int alpha = g.title_alpha;
  const float rise = g.title_rise;
  release_all();
  g.menu_cursor = OPTIONS_BACK;
  press_key(KEY_Z);
  options_step();
  ASSERT_EQ(g.func_state, SCENE_TITLE);
  // Z must be up again here, or the title would take the same press as a confirm.
  release_all();
  title_step();
  EXPECT_EQ(g.title_alpha, alpha + 2);
  EXPECT_EQ(g.title_rise, static_cast<float>(rise - 0.07));
}

TEST_F(TitleTest, CancelFromDifficultyOrPagesRestartsTheCycle) {
  for (void (*leave)() : {difficulty_step, pages_step}) {
    // This is the counter a confirm leaves. If cancelling did not send it back to 0, the next
    // frame would show 242 and -80.07 instead of 2 and 0.
    g.title_cnt = 1;
    g.title_alpha = 240;
    g.title_rise = -80.0f;
    press_key(KEY_X);
    leave();
    release_all();
    EXPECT_EQ(g.func_state, SCENE_TITLE);
    title_step();
    EXPECT_EQ(g.title_alpha, 2);
    EXPECT_EQ(g.title_rise, 0.0f);
  }
}

using DifficultyTest = FrontendTest;

TEST_F(DifficultyTest, ConfirmSetsDifficultyAndHpAndStartsPlay) {
  struct Case {
    int cursor, difficulty, hp;
  };
  for (const Case& k : {Case{0, 0, 50}, Case{1, 1, 80}}) {
    g.func_state = SCENE_DIFFICULTY;
    g.menu_cursor = k.cursor;
    // An hp that neither difficulty gives, so 50 or 80 can only come from the confirm.
    g.player.hp = 1;
    fake.calls.clear();
    press_key(KEY_Z);
    difficulty_step();
    EXPECT_EQ(g.difficulty, k.difficulty);
    EXPECT_EQ(g.player.hp, k.hp);
    EXPECT_EQ(g.menu_cursor, 0);
    EXPECT_EQ(g.func_state, SCENE_PLAY);
    EXPECT_EQ(fake.count("StopSound " + std::to_string(BGM_TITLE)), 1);
  }
}

TEST_F(DifficultyTest, DrawsHeadingItemsAndBarOnTheChoice) {
  g.menu_cursor = 0;
  press_key(KEY_UP);  // wraps to hard
  difficulty_step();
  EXPECT_EQ(g.menu_cursor, 1);
  // The cursor moves before the drawing, so the bar is already on the second item's row, 350, in
  // the frame of the press.
  EXPECT_TRUE(drew(draw(0, 350, MENU_BASE, 1)));
  EXPECT_TRUE(drew(draw(220, 60, TITLE_BASE + 3, 1)));
  EXPECT_TRUE(drew(draw(30, 300, TITLE_BASE + 4, 1)));
  EXPECT_TRUE(drew(draw(30, 350, TITLE_BASE + 5, 1)));
  EXPECT_EQ(g.func_state, 0);  // nothing confirmed
}

TEST_F(DifficultyTest, CancelReturnsToTitleWithCursorOnStart) {
  g.menu_cursor = 1;
  press_bit(config.pad.bomb);
  difficulty_step();
  EXPECT_EQ(g.func_state, SCENE_TITLE);
  EXPECT_EQ(g.menu_cursor, 0);
  EXPECT_EQ(g.se_request[SE_CONFIRM], 1);
  // Cancelling stops no sound, so the title's music plays on, unlike a confirm, which stops it.
  EXPECT_EQ(fake.count("StopSound"), 0);
}
