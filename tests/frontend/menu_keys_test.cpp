// The keys of every menu, through the main loop: X and Escape leave every page beside the game
// and close the watched replay's pause menu, while the screens whose rules are fixed keep their
// own keys (Escape does not resume the pause menu; Volume and Button Config leave by their Exit
// item only); a held direction repeats on the pages beside the game and moves once a press on the
// fixed screens; and each page beside the game remembers its cursor for the program's run.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "frontend/frontend.h"
#include "frontend/frontend_fixture.h"
#include "frontend/menu_cursor.h"
#include "frontend/side_screens.h"
#include "platform/key_codes.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/main_loop.h"
#include "session/replay_watch.h"
#include "session/resets.h"
#include "shared/preferences.h"

namespace {

constexpr const char* REPLAY_A = "replays/20261201-100000.zrp";
constexpr const char* REPLAY_B = "replays/20261202-100000.zrp";

class MenuKeysTest : public FrontendTest {
 protected:
  Preferences kept_preferences;
  Game title;

  void SetUp() override {
    FrontendTest::SetUp();
    const std::string demo = std::string(ZENTAROK_ASSET_DIR) + "/" + DEMO_FILE_NAME;
    std::filesystem::create_directory("replays");
    std::filesystem::copy_file(demo, REPLAY_A);
    std::filesystem::copy_file(demo, REPLAY_B);
    replays_folder = "replays";
    side = SideState{};
    kept_preferences = preferences;
    locate_preferences(true);  // settings.toml in the scratch folder
    // The loading screen, then the title once everything is in.
    g.func_state = SCENE_LOAD_START;
    for (int i = 0; i < 5 && g.func_state != SCENE_TITLE; ++i) iterate();
    ASSERT_EQ(g.func_state, SCENE_TITLE);
    title = g;
  }
  void TearDown() override {
    replay_watch_end();
    side = SideState{};
    practice_all_open = false;
    set_preferences_path("");
    preferences = kept_preferences;
    FrontendTest::TearDown();
  }

  void iterate() { ASSERT_TRUE(main_loop_body()); }
  // One press of a key: down for an iteration, then up for one.
  void press(int code) { hold(code, 1); }
  // A key held for `frames` iterations, then let go for one.
  void hold(int code, int frames) {
    fake.keys[code] = 1;
    for (int i = 0; i < frames; ++i) iterate();
    fake.keys[code] = 0;
    iterate();
  }
  // From the title: the item `item` chosen.
  void choose_on_title(int item) {
    g.menu_cursor = item;
    press(KEY_Z);
  }
  void open_options_row(int row) {
    choose_on_title(1);
    g.menu_cursor = row;
    press(KEY_Z);
  }
  void watch_paused() {
    side.watch_request = REPLAY_A;
    iterate();
    press(KEY_ESCAPE);
  }
  bool watch_menu_open() { return replay_watch_active() && replay_watch_view().paused; }
};

// Title items.
constexpr int TITLE_OPTIONS = 1, TITLE_PAGES = 2, TITLE_PRACTICE = 3, TITLE_REPLAYS = 4,
              TITLE_RECORDS = 5;

}  // namespace

TEST_F(MenuKeysTest, XAndEscapeLeaveEveryPageBesideTheGameAndTheFixedScreensKeepTheirKeys) {
  struct Case {
    const char* name;
    std::function<void()> reach;  // from the title
    int key;
    std::function<bool()> after;  // where the key must have led
  };
  const auto scene_is = [](int scene) { return [scene] { return g.func_state == scene; }; };
  const auto practice_step_is = [](int step) {
    return [step] { return g.func_state == SCENE_PRACTICE && side.practice_step == step; };
  };
  const auto practice = [this](int presses) {
    return [this, presses] {
      choose_on_title(TITLE_PRACTICE);
      for (int i = 0; i < presses; ++i) press(KEY_Z);
    };
  };
  const Case cases[] = {
      // Pages beside the game: both keys go back.
      {"practice, difficulty", practice(0), KEY_X, scene_is(SCENE_TITLE)},
      {"practice, difficulty", practice(0), KEY_ESCAPE, scene_is(SCENE_TITLE)},
      {"practice, parts", practice(1), KEY_X, practice_step_is(0)},
      {"practice, parts", practice(1), KEY_ESCAPE, practice_step_is(0)},
      {"practice, shot power", practice(2), KEY_X, practice_step_is(1)},
      {"practice, shot power", practice(2), KEY_ESCAPE, practice_step_is(1)},
      // A practice of the stage under way, its part over: back leaves to the parts.
      {"practice, result",
       [practice] {
         practice(3)();
         g.func_state = SCENE_PRACTICE_RESULT;
       },
       KEY_ESCAPE, practice_step_is(1)},
      {"replays", [this] { choose_on_title(TITLE_REPLAYS); }, KEY_X, scene_is(SCENE_TITLE)},
      {"replays", [this] { choose_on_title(TITLE_REPLAYS); }, KEY_ESCAPE, scene_is(SCENE_TITLE)},
      {"replays, delete question",
       [this] {
         choose_on_title(TITLE_REPLAYS);
         press(KEY_LSHIFT);
       },
       KEY_ESCAPE, [] { return g.func_state == SCENE_REPLAYS && !side.delete_open; }},
      {"records", [this] { choose_on_title(TITLE_RECORDS); }, KEY_X, scene_is(SCENE_TITLE)},
      {"records", [this] { choose_on_title(TITLE_RECORDS); }, KEY_ESCAPE, scene_is(SCENE_TITLE)},
      {"keyboard", [this] { open_options_row(OPTIONS_KEYBOARD); }, KEY_X, scene_is(SCENE_OPTIONS)},
      {"keyboard", [this] { open_options_row(OPTIONS_KEYBOARD); }, KEY_ESCAPE,
       scene_is(SCENE_OPTIONS)},
      {"display", [this] { open_options_row(OPTIONS_DISPLAY); }, KEY_X, scene_is(SCENE_OPTIONS)},
      {"display", [this] { open_options_row(OPTIONS_DISPLAY); }, KEY_ESCAPE,
       scene_is(SCENE_OPTIONS)},
      {"watch, pause menu", [this] { watch_paused(); }, KEY_X,
       [this] { return replay_watch_active() && !watch_menu_open(); }},
      {"watch, pause menu", [this] { watch_paused(); }, KEY_ESCAPE,
       [this] { return replay_watch_active() && !watch_menu_open(); }},
      // The fixed screens: X cancels where they have a cancel, Escape is not a back key, and the
      // pause menu closes only by Resume.
      {"pause", [this] { g.func_state = SCENE_PLAY, press(KEY_ESCAPE); }, KEY_ESCAPE,
       scene_is(SCENE_PAUSE)},
      {"pause", [this] { g.func_state = SCENE_PLAY, press(KEY_ESCAPE); }, KEY_X,
       scene_is(SCENE_PAUSE)},
      {"volume", [this] { open_options_row(OPTIONS_VOLUME); }, KEY_X, scene_is(SCENE_VOLUME)},
      {"volume", [this] { open_options_row(OPTIONS_VOLUME); }, KEY_ESCAPE, scene_is(SCENE_VOLUME)},
      {"button config", [this] { open_options_row(OPTIONS_BUTTONS); }, KEY_X,
       scene_is(SCENE_BUTTONS)},
      {"button config", [this] { open_options_row(OPTIONS_BUTTONS); }, KEY_ESCAPE,
       scene_is(SCENE_BUTTONS)},
      {"options", [this] { choose_on_title(TITLE_OPTIONS); }, KEY_X, scene_is(SCENE_TITLE)},
      {"options", [this] { choose_on_title(TITLE_OPTIONS); }, KEY_ESCAPE, scene_is(SCENE_OPTIONS)},
      {"difficulty", [this] { choose_on_title(0); }, KEY_X, scene_is(SCENE_TITLE)},
      {"difficulty", [this] { choose_on_title(0); }, KEY_ESCAPE, scene_is(SCENE_DIFFICULTY)},
      {"instructions", [this] { choose_on_title(TITLE_PAGES); }, KEY_X, scene_is(SCENE_TITLE)},
      {"instructions", [this] { choose_on_title(TITLE_PAGES); }, KEY_ESCAPE, scene_is(SCENE_PAGES)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.key == KEY_X ? ", X" : ", Escape"));
    g = title;
    side = SideState{};
    c.reach();
    press(c.key);
    EXPECT_TRUE(c.after()) << "scene " << g.func_state;
    replay_watch_end();
  }
}

TEST_F(MenuKeysTest, AHeldDirectionRepeatsBesideTheGameAndMovesOncePerPressOnTheFixedScreens) {
  // Held for 28 frames: pressed, then repeating at 20, 24 and 28.
  constexpr int HELD = REPEAT_AFTER + 2 * REPEAT_EVERY;
  struct Case {
    const char* name;
    std::function<void()> reach;
    int key, frames;
    std::function<int()> value;
    int want;
  };
  const auto parts = [this] {
    practice_all_open = true;
    choose_on_title(TITLE_PRACTICE);
    press(KEY_Z);
  };
  const Case cases[] = {
      {"practice parts", parts, KEY_DOWN, HELD, [] { return side.practice_part_cursor; }, 4},
      {"practice parts, held past the end: it stops there", parts, KEY_DOWN, 200,
       [] { return side.practice_part_cursor; }, PRACTICE_PARTS - 1},
      {"practice shot power",
       [this] {
         choose_on_title(TITLE_PRACTICE);
         press(KEY_Z);
         press(KEY_Z);
       },
       KEY_RIGHT, HELD, [] { return side.practice.power; }, 40},
      {"display, background dim",
       [this] {
         open_options_row(OPTIONS_DISPLAY);
         side.display_cursor = 5;
       },
       KEY_RIGHT, HELD, [] { return preferences.readability.background_dim; },
       4 * BACKGROUND_DIM_STEP},
      {"watch, pause menu", [this] { watch_paused(); }, KEY_DOWN, HELD,
       [] { return replay_watch_view().menu; }, 4 % 3},
      {"title", [] {}, KEY_DOWN, HELD, [] { return g.menu_cursor; }, 1},
      {"options", [this] { choose_on_title(TITLE_OPTIONS); }, KEY_DOWN, HELD,
       [] { return g.menu_cursor; }, 1},
      {"volume",
       [this] {
         config.bgm_volume = VOLUME_MAX;
         open_options_row(OPTIONS_VOLUME);
       },
       KEY_LEFT, 200, [] { return config.bgm_volume; }, VOLUME_MAX - VOLUME_STEP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g = title;
    side = SideState{};
    preferences.readability.background_dim = 0;
    c.reach();
    hold(c.key, c.frames);
    EXPECT_EQ(c.value(), c.want);
    replay_watch_end();
  }
}

TEST_F(MenuKeysTest, EveryPageBesideTheGameRemembersItsCursorUntilAFreshProgram) {
  struct Case {
    const char* name;
    std::function<void()> open;  // from the title
    int move_key;                // pressed once on the page
    int leave_key;               // back to where the page was opened from
    std::function<int()> cursor;
  };
  const Case cases[] = {
      {"practice, difficulty", [this] { choose_on_title(TITLE_PRACTICE); }, KEY_DOWN, KEY_X,
       [] { return side.practice_cursor; }},
      {"practice, parts",
       [this] {
         practice_all_open = true;
         choose_on_title(TITLE_PRACTICE);
         press(KEY_Z);
       },
       KEY_DOWN, KEY_X, [] { return side.practice_part_cursor; }},
      {"replays", [this] { choose_on_title(TITLE_REPLAYS); }, KEY_DOWN, KEY_X,
       [] { return side.replay_cursor; }},
      {"records", [this] { choose_on_title(TITLE_RECORDS); }, KEY_RIGHT, KEY_X,
       [] { return side.records_page; }},
      {"keyboard", [this] { open_options_row(OPTIONS_KEYBOARD); }, KEY_DOWN, KEY_X,
       [] { return side.keyboard_cursor; }},
      {"display", [this] { open_options_row(OPTIONS_DISPLAY); }, KEY_DOWN, KEY_X,
       [] { return side.display_cursor; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g = title;
    side = SideState{};
    c.open();
    const int first = c.cursor();
    press(c.move_key);
    const int moved = c.cursor();
    ASSERT_NE(moved, first) << "the cursor did not move";
    press(c.leave_key);
    g = title;
    c.open();
    EXPECT_EQ(c.cursor(), moved) << "forgotten on the way back";
    start_fresh_program(1);
    EXPECT_EQ(c.cursor(), 0) << "a fresh program starts anew";
  }
}
