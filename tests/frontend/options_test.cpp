/*
 * Runs one menu step at a time and checks what it leaves behind. A test sets the scene, cursor and
 * counters in g, marks a key or pad bit as pressed, calls options_step, buttons_step, volume_step
 * or pages_step, and then reads g, config and the calls recorded in fake. Before a new input after
 * an earlier step, release_all drops the old press so that it does not count twice. fake.count
 * accepts part of a recorded call, so a space at the end of the sought string marks where the
 * drawn words must stop.
 */
#include <cstdio>

#include "frontend/frontend.h"
#include "frontend_fixture.h"
#include "platform/text_catalogue.h"
#include "record/scenes.h"
#include "shared/input.h"
#include "shared/preferences.h"
#include "shared/sound.h"

using OptionsTest = FrontendTest;

namespace {
// The preferences parser takes text while the work directory hands back bytes, so they are copied
// one for one, with no decoding.
std::string text_of(const std::vector<unsigned char>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}
}  // namespace

TEST_F(OptionsTest, ConfirmAndCancelLeadWhereTheItemSays) {
  struct Case {
    int cursor;
    int key;
    int scene;
    bool writes;  // the settings file is written on the way back to the title
  };
  const Case cases[] = {
      {OPTIONS_VOLUME, KEY_Z, SCENE_VOLUME, false},
      {OPTIONS_BUTTONS, KEY_Z, SCENE_BUTTONS, false},
      {OPTIONS_KEYBOARD, KEY_Z, SCENE_KEYBOARD, false},
      {OPTIONS_DISPLAY, KEY_Z, SCENE_DISPLAY, false},
      {OPTIONS_BACK, KEY_Z, SCENE_TITLE, true},
      {OPTIONS_BUTTONS, KEY_X, SCENE_TITLE, true},
  };
  for (const Case& k : cases) {
    // Back and cancel both write the file. Without this removal the cancel case would pass on the
    // file the back case had just written.
    std::remove("configdata.dat");
    release_all();
    g.func_state = SCENE_OPTIONS;
    g.menu_cursor = k.cursor;
    g.title_cnt = 1;
    press_key(k.key);
    options_step();
    EXPECT_EQ(g.func_state, k.scene) << k.cursor << " " << k.key;
    EXPECT_EQ(g.menu_cursor, 0) << k.cursor << " " << k.key;
    EXPECT_EQ(g.title_cnt, 1) << "the title animation is left where it was";
    EXPECT_EQ(g.se_request[SE_CONFIRM], 1);
    EXPECT_EQ(settings_written(), k.writes) << k.cursor << " " << k.key;
  }
}

// The six items stand at y = 140 + 56 x index: 140, 196, 252, 308, 364 and 420. The bar takes the
// y of the item under the cursor, and it is drawn after the move, so the step that wraps from the
// last item to the first already shows it at 140.
TEST_F(OptionsTest, DrawsItemsAndBarFiftySixPixelsApart) {
  g.menu_cursor = OPTIONS_BACK;
  press_key(KEY_DOWN);  // wraps to the first item
  options_step();
  EXPECT_EQ(g.menu_cursor, 0);
  EXPECT_TRUE(drew(draw(0, 140, MENU_BASE, 1)));
  EXPECT_TRUE(drew(draw(245, 10, TITLE_BASE + 7, 1)));
  EXPECT_TRUE(drew(draw(-10, 140, TITLE_BASE + 10, 1)));
  EXPECT_TRUE(drew(draw(0, 196, TITLE_BASE + 6, 1)));
  // Keyboard, Display and Language are pictures as the items above them are; the language the
  // game speaks follows the last one's label.
  EXPECT_TRUE(drew(draw(0, 252, OPTIONS_LABEL_BASE, 1)));
  EXPECT_TRUE(drew(draw(0, 308, OPTIONS_LABEL_BASE + 1, 1)));
  EXPECT_TRUE(drew(draw(0, 364, OPTIONS_LABEL_BASE + 2, 1)));
  // The language name sits 14 pixels below the top of its row, 364 + 14 = 378.
  EXPECT_EQ(fake.count("DrawText 200 378 日本語 "), 1);
  EXPECT_TRUE(drew(draw(0, 420, TITLE_BASE + 2, 1)));
}

TEST_F(OptionsTest, TheLanguageRowSwitchesTheWordsAtOnceAndKeepsTheChoice) {
  // The path and the preferences are shared by the whole process. Pointing the path into the work
  // directory lets the test read back the file that the step saves.
  set_preferences_path(work.path() + "/settings.toml");
  preferences = Preferences{};
  // Confirm, Right and Left each switch to the other language. Three switches from Japanese give
  // English, Japanese, English, which is why the label looked for after the loop is the English
  // one.
  for (int key : {KEY_Z, KEY_RIGHT, KEY_LEFT}) {
    const Language before = current_language();
    release_all();
    g.func_state = SCENE_OPTIONS;
    g.menu_cursor = OPTIONS_LANGUAGE;
    press_key(key);
    options_step();
    EXPECT_EQ(g.func_state, SCENE_OPTIONS) << key;
    EXPECT_NE(current_language(), before) << key;
    EXPECT_TRUE(preferences.language_chosen);
    EXPECT_EQ(preferences.language, current_language());
    std::string problems;
    // Reading the file back inside the loop proves that the choice is saved in the step that makes
    // it, while the menu is still open.
    const Preferences saved = parse_preferences(text_of(work.read("settings.toml")), problems);
    EXPECT_TRUE(saved.language_chosen && saved.language == current_language()) << key;
  }
  release_all();
  // The calls are not cleared in this test, so an earlier step may have drawn the same label.
  // Comparing with the count taken beforehand isolates the one drawn by the next step.
  const size_t before = fake.count("DrawText 200 378 English ");
  options_step();
  EXPECT_EQ(fake.count("DrawText 200 378 English "), before + 1);
  set_preferences_path("");
}

using ButtonsTest = FrontendTest;

TEST_F(ButtonsTest, HeldButtonIsCapturedIntoTheItemUnderTheCursor) {
  struct Case {
    int cursor;
    int held_bits;  // bits of the input word held (counter 3, not freshly pressed)
    int PadConfig::*field;
    int expected;
  };
  const Case cases[] = {
      {0, 1 << 14, &PadConfig::shot, 14},
      {1, (1 << 9) | (1 << 20), &PadConfig::bomb, 9},  // the lowest held bit wins
      {2, 1 << 27, &PadConfig::slow, 27},
      {3, 1 << 12, &PadConfig::pause, 12},
      {3, 1 << 3, &PadConfig::pause, 13},  // directions are never captured
  };
  for (const Case& k : cases) {
    // Each case starts from the default buttons. The last case needs this: the case before it
    // moves pause to 12, and only a fresh default of 13 can show that a held direction changes
    // nothing.
    config = config_defaults();
    release_all();
    g.se_request[SE_CONFIRM] = 0;
    g.menu_cursor = k.cursor;
    for (int bit = 0; bit < PAD_BITS; ++bit)
      if (k.held_bits & (1 << bit)) g.pad_hold[bit] = 3;
    // A held pad button shows up in two places, the combined hold counters and the word for the
    // pad alone, so the test fills both.
    fake.pad_alone = k.held_bits;
    buttons_step();
    EXPECT_EQ(config.pad.*k.field, k.expected) << k.cursor;
    // The value 13 doubles as the mark for "nothing captured", since it is the default for pause.
    // A new case that really captures bit 13 would break this check.
    EXPECT_EQ(g.se_request[SE_CONFIRM], k.expected != 13 ? 1 : 0) << k.cursor;
    EXPECT_EQ(config.pad.left, 1);
    EXPECT_EQ(config.pad.down, 0);
  }
}

TEST_F(ButtonsTest, AKeyThatSharesABitWithAButtonSetsNothing) {
  // Z, X, C ... set button bits in the combined word; only the pad's own buttons are captured.
  g.menu_cursor = 0;
  // If the capture read the combined counters in place of the pad's own word, shot would become 6
  // here.
  g.pad_hold[6] = 1;  // C on the keyboard
  fake.pad_alone = 0;
  buttons_step();
  EXPECT_EQ(config.pad.shot, config_defaults().pad.shot);
  EXPECT_EQ(g.se_request[SE_CONFIRM], 0);
}

TEST_F(ButtonsTest, ButtonHeldOnTheBackItemChangesNothing) {
  g.menu_cursor = 5;
  g.pad_hold[20] = 5;
  fake.pad_alone = 1 << 20;
  buttons_step();
  const PadConfig defaults = config_defaults().pad;
  EXPECT_EQ(config.pad.shot, defaults.shot);
  EXPECT_EQ(config.pad.bomb, defaults.bomb);
  EXPECT_EQ(config.pad.slow, defaults.slow);
  EXPECT_EQ(config.pad.pause, defaults.pause);
  // The sound is requested although no field takes the button. The scene stays as it was because
  // bit 20 is not the bit set for shot.
  EXPECT_EQ(g.se_request[SE_CONFIRM], 1);
  EXPECT_EQ(g.func_state, 0);
}

TEST_F(ButtonsTest, ConfirmReadsTheNewlyCapturedShotButton) {
  // Shot moves to button 11 while the cursor is on it; pressing button 11 on the back item then
  // confirms, and the old button 1 no longer does.
  g.menu_cursor = 0;
  // Button numbers are the bit less 3, so bit 14 is button 11 and bit 4 is button 1.
  press_bit(14);
  fake.pad_alone = 1 << 14;
  buttons_step();
  // The rest of the test has no meaning unless the capture worked, so a failure ends it here.
  ASSERT_EQ(config.pad.shot, 14);
  release_all();
  g.menu_cursor = 5;
  press_bit(4);
  fake.pad_alone = 1 << 4;
  buttons_step();
  EXPECT_EQ(g.func_state, 0);
  release_all();
  press_bit(14);
  fake.pad_alone = 1 << 14;
  buttons_step();
  EXPECT_EQ(g.func_state, SCENE_OPTIONS);
  EXPECT_EQ(g.menu_cursor, 0);
  EXPECT_FALSE(settings_written()) << "written only when the options menu is left";
}

// The cursor is on the back item, where the shot button would leave. On this page the cancel key
// does not, unlike in the options menu.
TEST_F(ButtonsTest, CancelDoesNotLeave) {
  g.menu_cursor = 5;
  g.func_state = SCENE_BUTTONS;
  press_key(KEY_X);
  buttons_step();
  EXPECT_EQ(g.func_state, SCENE_BUTTONS);
}

// The same button reads the same number in every language: counted from 1, as pads are labelled,
// unless the pad names it.
TEST_F(ButtonsTest, EachLineNamesItsButtonTheSameInEveryLanguage) {
  struct Case {
    Language language;
    const char* lines[5];
  };
  const Case cases[] = {
      {Language::ENGLISH,
       {"Shot: button 1", "Bomb: button 2", "Slow movement: button 19", "Pause: button 10",
        "Stick dead zone: 25%"}},
      {Language::JAPANESE,
       {"ショットボタン：ボタン1", "ボムボタン：ボタン2", "低速移動ボタン：ボタン19",
        "一時停止ボタン：ボタン10", "スティックの遊び：25%"}},
  };
  // Bit 22 reads as button 19, because three direction bits below the buttons are not counted: 22
  // - 3 = 19. In the same way the default pause bit 13 reads as button 10.
  config.pad.slow = 22;
  for (const Case& c : cases) {
    ASSERT_TRUE(speak(c.language));
    fake.calls.clear();
    fake.pad_button_names = false;
    buttons_step();
    for (int k = 0; k < 5; ++k) {
      const std::string line =
          "DrawText 100 " + std::to_string(165 + 50 * k) + " " + c.lines[k] + " ";
      EXPECT_EQ(fake.count(line), 1) << line;
    }
    // The second pass has the pad name its buttons, so the number in the Shot line gives way to
    // the name.
    fake.calls.clear();
    fake.pad_button_names = true;
    buttons_step();
    EXPECT_EQ(fake.count(c.language == Language::ENGLISH ? "DrawText 100 165 Shot: A "
                                                         : "DrawText 100 165 ショットボタン：A "),
              1);
  }
}

// The bar's y is 150 + 50 x cursor. Down from 4 reaches the back item, 5, at 400, and cursor 2
// gives 250.
TEST_F(ButtonsTest, TheBarStandsOnTheChosenLine) {
  g.menu_cursor = 4;
  press_key(KEY_DOWN);
  buttons_step();
  EXPECT_TRUE(drew(draw(80, 400, MENU_BASE, 1)));
  fake.calls.clear();
  release_all();
  g.menu_cursor = 2;
  buttons_step();
  EXPECT_TRUE(drew(draw(80, 250, MENU_BASE, 1)));
}

using VolumeTest = FrontendTest;

TEST_F(VolumeTest, StepsOfTenStopAtTheEnds) {
  struct Case {
    int cursor;
    int key;
    int from, to;
  };
  const Case cases[] = {
      {0, KEY_LEFT, 200, 190},  {0, KEY_RIGHT, 190, 200}, {0, KEY_LEFT, 0, 0},
      {0, KEY_RIGHT, 200, 200}, {1, KEY_LEFT, 10, 0},     {1, KEY_RIGHT, 0, 10},
      {1, KEY_LEFT, 0, 0},      {1, KEY_RIGHT, 200, 200},
  };
  for (const Case& k : cases) {
    release_all();
    g.se_request[SE_SELECT] = 0;
    g.title_cnt = 1;
    config.bgm_volume = config.se_volume = 100;
    // The reference picks the volume under the cursor. Both volumes are set to 100 first and this
    // one is then overwritten, so the other can be checked for staying at 100.
    int& volume = k.cursor == 0 ? config.bgm_volume : config.se_volume;
    volume = k.from;
    g.menu_cursor = k.cursor;
    fake.calls.clear();
    press_key(k.key);
    volume_step();
    EXPECT_EQ(volume, k.to) << k.cursor << " " << k.from;
    EXPECT_EQ((k.cursor == 0 ? config.se_volume : config.bgm_volume), 100) << "the other stays";
    // At 0 and 200 a further press leaves the value alone, and then there is neither a select
    // sound nor a call to set a volume.
    const bool changed = k.from != k.to;
    EXPECT_EQ(g.se_request[SE_SELECT], changed ? 1 : 0) << k.cursor << " " << k.from;
    EXPECT_EQ(fake.count("SetSoundVolume"), changed ? 1 : 0) << k.cursor << " " << k.from;
  }
}

TEST_F(VolumeTest, ChangesAreHeardOnTheTitleMusicAndTheTestSound) {
  g.title_cnt = 1;
  config.bgm_volume = 150;
  press_key(KEY_RIGHT);
  volume_step();
  EXPECT_EQ(fake.count("SetSoundVolume 160 " + std::to_string(BGM_TITLE)), 1);

  release_all();
  fake.calls.clear();
  g.menu_cursor = 1;
  config.se_volume = 150;
  // The pad's left direction lowers the volume just as the arrow key does, here from 150 to 140.
  press_bit(config.pad.left);
  volume_step();
  // 2 x (140 / 10), on the test sound only.
  EXPECT_EQ(fake.count("SetSoundVolume 28 " + std::to_string(SE_BASE + SE_SHIP_HIT_HEAVY)), 1);
  EXPECT_EQ(fake.count("SetSoundVolume"), 1);
}

// Starting from 0, the counter reads 1, 61 and 121 after the steps that ask for the sound, which
// makes three in 180 frames.
TEST_F(VolumeTest, TestSoundEverySixtyFramesOnTheEffectsItemOnly) {
  for (int cursor : {0, 1, 2}) {
    g.menu_cursor = cursor;
    g.title_cnt = 0;
    int sounds = 0;
    for (int frame = 0; frame < 180; ++frame) {
      // The request is cleared before each step so that the sum counts new requests and not one
      // that was left standing.
      g.se_request[SE_SHIP_HIT_HEAVY] = 0;
      volume_step();
      sounds += g.se_request[SE_SHIP_HIT_HEAVY];
      if (cursor == 1 && g.se_request[SE_SHIP_HIT_HEAVY] == 1) {
        EXPECT_EQ((g.title_cnt - 1) % 60, 0) << frame;
      }
    }
    EXPECT_EQ(sounds, cursor == 1 ? 3 : 0) << cursor;
  }
}

TEST_F(VolumeTest, BackAppliesEveryVolumeAndLeavesTitleCountAtOne) {
  g.menu_cursor = 2;
  // Starting at 77 shows that leaving this page sets the counter to 1, where the options menu
  // leaves it as it finds it.
  g.title_cnt = 77;
  config.bgm_volume = 150;
  config.se_volume = 100;
  press_key(KEY_Z);
  volume_step();
  EXPECT_EQ(g.func_state, SCENE_OPTIONS);
  EXPECT_EQ(g.menu_cursor, 0);
  EXPECT_EQ(g.title_cnt, 1);
  EXPECT_EQ(g.se_request[SE_CONFIRM], 1);
  EXPECT_TRUE(settings_written());
  // The game's own levels: factor x volume / 10 for effects, the music volume for every track.
  EXPECT_EQ(fake.count("SetSoundVolume 70 " + std::to_string(SE_BASE + SE_SHIP_HIT_HEAVY)), 1);
  for (int track : {BGM_TITLE, BGM_STAGE, BGM_BOSS})
    EXPECT_EQ(fake.count("SetSoundVolume 150 " + std::to_string(track)), 1) << track;
}

TEST_F(VolumeTest, ConfirmOnAVolumeItemStays) {
  g.func_state = SCENE_VOLUME;
  g.menu_cursor = 0;
  press_key(KEY_Z);
  volume_step();
  EXPECT_EQ(g.func_state, SCENE_VOLUME);
  EXPECT_EQ(g.se_request[SE_CONFIRM], 0);
  EXPECT_FALSE(settings_written());
}

// Volumes run from 0 to 200, so the percentage is half the value: 150 shows as 75 and 10 as 5.
// Rows are 100 pixels apart, and cursor 1 puts the bar at y = 300.
TEST_F(VolumeTest, ShowsPercentAndTheHelpLine) {
  config.bgm_volume = 150;
  config.se_volume = 10;
  g.menu_cursor = 1;
  volume_step();
  EXPECT_EQ(fake.count("DrawText 220 220 75 ％ "), 1);
  EXPECT_EQ(fake.count("DrawText 220 320 5 ％ "), 1);
  EXPECT_EQ(fake.count("DrawText 250 460 ↑↓：選択　←→：調整 "), 1);
  EXPECT_TRUE(drew(draw(0, 300, MENU_BASE, 1)));
  EXPECT_TRUE(drew(draw(220, 30, TITLE_BASE + 10, 1)));
  EXPECT_TRUE(drew(draw(0, 200, TITLE_BASE + 11, 1)));
  EXPECT_TRUE(drew(draw(0, 300, TITLE_BASE + 12, 1)));
  EXPECT_TRUE(drew(draw(0, 400, TITLE_BASE + 2, 1)));
}

using PagesTest = FrontendTest;

// Five pages form a ring, 4 to 0 and 0 to 4, and confirm does nothing. The picture follows the
// page reached in this step, not the one it started from.
TEST_F(PagesTest, RightAndLeftTurnPagesAndWrap) {
  struct Case {
    int from;
    int key;
    int to;
  };
  const Case cases[] = {
      {0, KEY_RIGHT, 1}, {4, KEY_RIGHT, 0}, {0, KEY_LEFT, 4}, {3, KEY_LEFT, 2}, {2, KEY_Z, 2}};
  for (const Case& k : cases) {
    release_all();
    g.func_state = SCENE_PAGES;
    g.menu_cursor = k.from;
    fake.calls.clear();
    press_key(k.key);
    pages_step();
    EXPECT_EQ(g.menu_cursor, k.to) << k.from << " " << k.key;
    EXPECT_TRUE(drew(draw(0, 0, TITLE_BASE + 13 + k.to, 0))) << k.from << " " << k.key;
    EXPECT_EQ(g.func_state, SCENE_PAGES);
  }
}

// Below each page picture, in the chosen language, drawn after the picture so it shows.
TEST_F(PagesTest, EveryPageSaysWhereKeysAreSetAndWhatF11AndF12Do) {
  const std::string japanese =
      "DrawText 28 460 キー設定：オプション→キーボード　F11：全画面　F12：スクリーンショット "
      "4294967295 0";
  const std::string english =
      "DrawText 28 460 Keys: Options > Keyboard   F11: full screen   F12: screenshot "
      "4294967295 0";
  for (Language language : {Language::JAPANESE, Language::ENGLISH}) {
    ASSERT_TRUE(speak(language));
    for (int page = 0; page < 5; ++page) {
      fake.calls.clear();
      g.menu_cursor = page;
      pages_step();
      // The exact count guards the two index reads below, and reading by index is what checks that
      // the picture comes before the line of text.
      ASSERT_EQ(fake.calls.size(), 2u) << page;
      EXPECT_EQ(fake.calls[0], draw(0, 0, TITLE_BASE + 13 + page, 0));
      EXPECT_EQ(fake.calls[1], language == Language::JAPANESE ? japanese : english) << page;
    }
  }
}

// From page 2, Left alone would give 1 and applying both would give 2, so 3 shows that Right is
// the one taken.
TEST_F(PagesTest, RightWinsWhenBothArePressed) {
  g.menu_cursor = 2;
  press_key(KEY_LEFT);
  press_key(KEY_RIGHT);
  pages_step();
  EXPECT_EQ(g.menu_cursor, 3);
}

TEST_F(PagesTest, CancelReturnsToTheTitle) {
  g.menu_cursor = 3;
  g.title_cnt = 1;
  press_bit(config.pad.bomb);
  pages_step();
  EXPECT_EQ(g.func_state, SCENE_TITLE);
  EXPECT_EQ(g.menu_cursor, 0);
  // Going back from here restarts the title counter at 0, unlike the options menu, which leaves it
  // at 1.
  EXPECT_EQ(g.title_cnt, 0);
  EXPECT_EQ(g.se_request[SE_CONFIRM], 1);
}
