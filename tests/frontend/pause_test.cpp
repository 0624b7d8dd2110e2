/*
 * Checks the work that after_handler does for a frame: opening the pause menu over a play, running
 * that menu and its yes or no question, and moving on to the stage clear screen and back to the
 * title. The scene in g.func_state decides which part runs, and the cursors, slide and counters in
 * g carry over from one call to the next. A test sets those fields, presses an input, calls
 * after_handler once per frame and reads g and the calls recorded in fake.
 */
#include "frontend/frontend.h"
#include "frontend/pause_screens.h"
#include "frontend_fixture.h"
#include "record/scenes.h"
#include "shared/input.h"
#include "shared/sound.h"

// Puts the game straight into the pause scene, without going through the pause check. The slide,
// the open question and game_over are not touched by open_pause, so a test that depends on them
// sets them itself.
class PauseTest : public FrontendTest {
 protected:
  // A play in progress, paused with the cursor on `item`.
  void open_pause(int item) {
    g.func_state = SCENE_PAUSE;
    // A frame far from the start makes a reset to 1 visible. Difficulty 1 and music state 2
    // likewise let later tests check the hit points and which track is stopped.
    g.stage_frame = 777;
    g.difficulty = 1;
    g.bgm_state = 2;
    g.pause_cursor = item;
    g.confirm_cursor = 1;
  }
  void confirm() {
    // Old presses are dropped first, so the confirm key is the one fresh input in the frame that
    // follows.
    release_all();
    press_key(KEY_Z);
    after_handler();
  }
};

TEST_F(PauseTest, CursorBarSlidesInThirteenPixelsAFrameAndStops) {
  struct Case {
    int slide, x;
  };
  // The bar stands at x = -200 + 13 x slide until it reaches -5 at slide 15, and stays there.
  // Slide 14 gives -200 + 182 = -18. The frame draws first and then adds one to the slide.
  const Case cases[] = {{0, -200}, {1, -187}, {14, -18}, {15, -5}, {16, -5}, {400, -5}};
  for (const Case& k : cases) {
    EXPECT_EQ(pause_bar_x(k.slide), k.x) << k.slide;
    fake.calls.clear();
    g.func_state = SCENE_PAUSE;
    g.pause_cursor = 1;
    g.pause_slide = k.slide;
    after_handler();
    EXPECT_TRUE(drew(draw(k.x, 150, MENU_BASE, 1))) << k.slide;
    EXPECT_EQ(g.pause_slide, k.slide + 1);
  }
}

TEST_F(PauseTest, PauseInputsAndGameOverOpenTheMenuOverACapture) {
  struct Case {
    const char* what;
    int pad_bit, key, game_over;
  };
  const Case cases[] = {
      {"pause button", 13, 0, 0}, {"escape", -1, KEY_ESCAPE, 0}, {"last ship lost", -1, 0, 1}};
  for (const Case& k : cases) {
    // A new Game clears the held inputs and sound requests of the case before, so each way of
    // pausing has to work by itself.
    g = Game{};
    fake.calls.clear();
    g.func_state = SCENE_PLAY;
    // These leftovers differ from the values a fresh menu starts with, so the checks below see
    // each of them being reset.
    g.pause_cursor = 2;
    g.pause_slide = 9;
    g.confirm_open = 1;
    g.confirm_cursor = 0;
    g.game_over = k.game_over;
    if (k.pad_bit >= 0) press_bit(k.pad_bit);
    if (k.key != 0) press_key(k.key);
    after_handler();
    EXPECT_EQ(g.func_state, SCENE_PAUSE) << k.what;
    EXPECT_EQ(fake.count("CaptureScreen 0 0 640 480 95"), 1) << k.what;
    EXPECT_EQ(g.se_request[SE_SELECT], 1) << k.what;
    EXPECT_EQ(g.pause_cursor, 0);
    EXPECT_EQ(g.pause_slide, 0) << "the slide starts in the next frame";
    EXPECT_EQ(g.confirm_open, 0);
    EXPECT_EQ(g.confirm_cursor, 1);
  }
}

TEST_F(PauseTest, HeldPauseButtonDoesNotPauseAgain) {
  g.func_state = SCENE_PLAY;
  // A hold counter of 1 is a fresh press. Counts of 2 and 7 are buttons still down, which must not
  // open the menu.
  g.pad_hold[13] = 2;
  g.key_hold[KEY_ESCAPE] = 7;
  after_handler();
  EXPECT_EQ(g.func_state, SCENE_PLAY);
  EXPECT_EQ(fake.count("CaptureScreen"), 0);
}

TEST_F(PauseTest, OtherScenesIgnoreThePauseInput) {
  for (int scene : {SCENE_TITLE, SCENE_OPTIONS, SCENE_LOADING}) {
    g.func_state = scene;
    press_key(KEY_ESCAPE);
    after_handler();
    EXPECT_EQ(g.func_state, scene);
  }
  EXPECT_EQ(fake.calls.size(), 0u);
}

// The clear is due at 4000 + 60 = 4060. Frame 4059 still plays on with the music stopped, and at
// 4060 the clear takes the scene even though Escape is pressed in the same frame.
TEST_F(PauseTest, StageClearComesSixtyFramesAfterTheFinalDefeatAndWinsOverPause) {
  g.func_state = SCENE_PLAY;
  g.boss_defeats = 2;
  g.boss_defeat_frame = 4000;
  g.bgm_state = 4;
  g.clear_cnt = 55;
  g.stage_frame = 4059;
  after_handler();
  EXPECT_EQ(g.func_state, SCENE_PLAY);
  EXPECT_EQ(fake.count("StopSound " + std::to_string(BGM_BOSS)), 1) << "music stops every frame";

  g.stage_frame = 4060;
  press_key(KEY_ESCAPE);
  fake.calls.clear();
  after_handler();
  EXPECT_EQ(g.func_state, SCENE_STAGE_CLEAR);
  EXPECT_EQ(g.clear_cnt, 0);
  EXPECT_EQ(fake.count("CaptureScreen 0 0 640 480 95"), 2);
  EXPECT_EQ(fake.count("StopSound " + std::to_string(BGM_BOSS)), 1);
}

TEST_F(PauseTest, FirstBossDefeatNeitherStopsMusicNorClears) {
  g.func_state = SCENE_PLAY;
  g.boss_defeats = 1;
  g.boss_defeat_frame = 2300;
  // Sixty frames have passed since the defeat, 2300 + 60, so the number of defeats is all that
  // holds the clear back.
  g.stage_frame = 2360;
  after_handler();
  EXPECT_EQ(g.func_state, SCENE_PLAY);
  EXPECT_EQ(fake.count("StopSound"), 0);
}

TEST_F(PauseTest, MenuDimsTheFieldAndDrawsItsItems) {
  open_pause(0);
  after_handler();
  // The blend is set for the rectangle and put back before the items are drawn, or they would be
  // blended as well. These have to be the first three calls of the frame.
  const std::vector<std::string> dim = {"SetBlendMode 1 80", "DrawRect 32 16 416 464 4278190080 1",
                                        "SetBlendMode 0 0"};
  ASSERT_GE(fake.calls.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(fake.calls.begin(), fake.calls.begin() + 3), dim);
  EXPECT_TRUE(drew(draw(30, 100, MENU_BASE + 1, 1)));
  EXPECT_TRUE(drew(draw(30, 150, MENU_BASE + 2, 1)));
  EXPECT_TRUE(drew(draw(30, 200, MENU_BASE + 3, 1)));
  EXPECT_EQ(fake.count("DrawText"), 0);
}

TEST_F(PauseTest, CursorWrapsAndEveryMoveRestartsTheSlide) {
  struct Case {
    int from, key, to;
  };
  const Case cases[] = {{0, KEY_UP, 2}, {2, KEY_DOWN, 0}, {1, KEY_DOWN, 2}};
  for (const Case& k : cases) {
    open_pause(k.from);
    g.pause_slide = 30;
    release_all();
    press_key(k.key);
    after_handler();
    EXPECT_EQ(g.pause_cursor, k.to);
    // A move sets the slide back to 0, and the same frame then draws the bar and counts on to 1.
    EXPECT_EQ(g.pause_slide, 1);
    EXPECT_EQ(g.se_request[SE_SELECT], 1);
  }
}

TEST_F(PauseTest, ResumeLeavesThePlayUntouchedAndDrawsNoMenu) {
  open_pause(0);
  const int stage_frame = g.stage_frame;
  fake.calls.clear();
  confirm();
  EXPECT_EQ(g.func_state, SCENE_PLAY);
  EXPECT_EQ(g.stage_frame, stage_frame);
  // The resuming frame draws neither the bar nor the resume item, so nothing of the menu is left
  // over the play.
  EXPECT_FALSE(drew_image(MENU_BASE));
  EXPECT_FALSE(drew_image(MENU_BASE + 1));
  EXPECT_EQ(fake.count("CaptureScreen"), 0) << "no pause check in the frame that resumes";
}

TEST_F(PauseTest, QuestionOpensOnNoAndNoClosesItKeepingTheItem) {
  open_pause(2);
  confirm();
  EXPECT_EQ(g.confirm_open, 1);
  EXPECT_EQ(g.confirm_cursor, 1);
  EXPECT_EQ(g.func_state, SCENE_PAUSE);
  EXPECT_EQ(fake.count("DrawText"), 0) << "the question is drawn from the next frame";

  fake.calls.clear();
  // Without this the confirm key would still count as fresh and answer the question in the frame
  // that should first draw it.
  release_all();
  after_handler();
  EXPECT_EQ(fake.count("DrawText 30 280 本当に？ 4294967295 0"), 1);
  EXPECT_EQ(fake.count("DrawRect 32 16 416 464"), 2) << "dimmed twice under the question";
  // The bar starts on No, the second answer, at y = 300 + 50 x 1.
  EXPECT_TRUE(drew(draw(0, 350, MENU_BASE, 1)));
  EXPECT_TRUE(drew(draw(30, 300, MENU_BASE + 4, 1)));
  EXPECT_TRUE(drew(draw(30, 350, MENU_BASE + 5, 1)));

  confirm();
  EXPECT_EQ(g.confirm_open, 0);
  EXPECT_EQ(g.pause_cursor, 2);
  EXPECT_EQ(g.func_state, SCENE_PAUSE);
}

TEST_F(PauseTest, QuestionCursorLeavesThePauseCursorAlone) {
  open_pause(1);
  g.confirm_open = 1;
  g.confirm_cursor = 1;
  press_key(KEY_DOWN);
  after_handler();
  // There are two answers, so Down from the second wraps to the first.
  EXPECT_EQ(g.confirm_cursor, 0);
  EXPECT_EQ(g.pause_cursor, 1);
}

TEST_F(PauseTest, YesOnRetryOrTitleResetsThePlay) {
  struct Case {
    int item, scene;
  };
  for (const Case& k : {Case{1, SCENE_PLAY}, Case{2, SCENE_TITLE}}) {
    open_pause(k.item);
    // The question is opened directly with the cursor on Yes, so a single confirm carries out the
    // chosen item.
    g.confirm_open = 1;
    g.confirm_cursor = 0;
    g.title_music_started = 1;
    fake.calls.clear();
    confirm();
    EXPECT_EQ(g.func_state, k.scene) << k.item;
    EXPECT_EQ(g.stage_frame, 1) << k.item;
    EXPECT_EQ(g.player.hp, 80) << "the difficulty is kept";
    EXPECT_EQ(g.title_music_started, 0) << "the title music starts again on the title";
    EXPECT_EQ(fake.count("StopSound " + std::to_string(BGM_STAGE)), 1) << k.item;
  }
}

TEST_F(PauseTest, GameOverMenuStartsOnTitleWithoutDimmingOrQuestion) {
  g.func_state = SCENE_PAUSE;
  g.game_over = 1;
  g.pause_cursor = 0;  // as the pause check leaves it
  after_handler();
  // There is no resume item after a game over, so the first frame moves the cursor from 0 to the
  // title item. The bar is drawn there at once, at y = 100 + 50 x 2, with its slide still at the
  // start.
  EXPECT_EQ(g.pause_cursor, 2);
  EXPECT_EQ(fake.count("DrawRect"), 0);
  EXPECT_TRUE(drew(draw(-200, 200, MENU_BASE, 1)));
  EXPECT_TRUE(drew(draw(30, 150, MENU_BASE + 2, 1)));
  EXPECT_TRUE(drew(draw(30, 200, MENU_BASE + 3, 1)));
  EXPECT_FALSE(drew_image(MENU_BASE + 1)) << "no resume item";
}

TEST_F(PauseTest, GameOverCursorWrapsBetweenRetryAndTitle) {
  struct Case {
    int from, key, to;
  };
  // With two items left, 1 and 2, Up and Down both lead to the other one, and 0 is never reached.
  const Case cases[] = {{2, KEY_DOWN, 1}, {1, KEY_UP, 2}, {1, KEY_DOWN, 2}, {2, KEY_UP, 1}};
  for (const Case& k : cases) {
    g.func_state = SCENE_PAUSE;
    g.game_over = 1;
    g.pause_cursor = k.from;
    release_all();
    press_key(k.key);
    after_handler();
    EXPECT_EQ(g.pause_cursor, k.to) << k.from << " " << k.key;
  }
}

TEST_F(PauseTest, GameOverChoicesResetThePlayAtOnce) {
  struct Case {
    int item, scene;
  };
  for (const Case& k : {Case{1, SCENE_PLAY}, Case{2, SCENE_TITLE}}) {
    g.func_state = SCENE_PAUSE;
    g.game_over = 1;
    g.stage_frame = 900;
    // Going to the title puts the title's cursor back to 0, while a retry leaves it at 1.
    g.menu_cursor = 1;
    g.pause_cursor = k.item;
    fake.calls.clear();
    confirm();
    EXPECT_EQ(g.func_state, k.scene);
    EXPECT_EQ(g.game_over, 0);
    EXPECT_EQ(g.stage_frame, 1);
    EXPECT_EQ(g.menu_cursor, k.item == 2 ? 0 : 1);
    EXPECT_EQ(g.se_request[SE_CONFIRM], 1);
  }
}

using StageClearTest = FrontendTest;

TEST_F(StageClearTest, TilesGrowAndTurnIntoPlaceThenStandStill) {
  struct Case {
    int c;
    const char* first_tile;  // tile (0, 0)
    const char* last_tile;   // tile (15, 11)
  };
  // Size is c / 60 and the angle is -pi x (1 - c / 60), so frame 30 gives 0.5 and -1.5708. Turning
  // tiles are placed by their centre, (40i + 20, 40j + 20), and from frame 61 plain ones by their
  // corner.
  const Case cases[] = {
      {0, "DrawImageRotatedF 20.000 20.000 0.0000 -3.1416 1000 0 0",
       "DrawImageRotatedF 620.000 460.000 0.0000 -3.1416 1191 0 0"},
      {30, "DrawImageRotatedF 20.000 20.000 0.5000 -1.5708 1000 0 0",
       "DrawImageRotatedF 620.000 460.000 0.5000 -1.5708 1191 0 0"},
      {60, "DrawImageRotatedF 20.000 20.000 1.0000 0.0000 1000 0 0",
       "DrawImageRotatedF 620.000 460.000 1.0000 0.0000 1191 0 0"},
      {61, "DrawImage 0 0 1000 0", "DrawImage 600 440 1191 0"},
  };
  for (const Case& k : cases) {
    g.func_state = SCENE_STAGE_CLEAR;
    g.clear_cnt = k.c;
    fake.calls.clear();
    after_handler();
    EXPECT_EQ(fake.count(k.first_tile), 1) << k.c;
    EXPECT_EQ(fake.count(k.last_tile), 1) << k.c;
    // A grid of 16 by 12 makes 192 tiles and nothing else is drawn. The last one is entry 16 x 11
    // + 15 = 191, hence image 1191.
    EXPECT_EQ(fake.calls.size(), 192u) << k.c;
    EXPECT_EQ(g.clear_cnt, k.c + 1);
  }
  // Tile (i, j) is entry 16j + i.
  EXPECT_EQ(fake.count("DrawImage 120 80 1035 0"), 1);
}

TEST_F(StageClearTest, ConfirmIsIgnoredForTheFirstSeventyOneFrames) {
  for (int c : {0, 60, 70}) {
    g.func_state = SCENE_STAGE_CLEAR;
    g.clear_cnt = c;
    press_key(KEY_Z);
    after_handler();
    EXPECT_EQ(g.func_state, SCENE_STAGE_CLEAR) << c;
  }
  // The key pressed in the loop still counts as fresh, so the counter alone makes the difference
  // between 70, where confirm is ignored, and 71.
  g.clear_cnt = 71;
  g.stage_frame = 3550;
  g.boss_defeats = 2;
  g.title_music_started = 1;
  after_handler();
  EXPECT_EQ(g.func_state, SCENE_TITLE);
  EXPECT_EQ(g.stage_frame, 1);
  EXPECT_EQ(g.boss_defeats, 0);
  EXPECT_EQ(g.title_music_started, 0);
  EXPECT_EQ(g.se_request[SE_CONFIRM], 1);
}
