// Options > Keyboard and Options > Display: rebinding swaps, refuses and resets with a word on
// screen, the page itself always answers to the arrows, Z and X, and both pages save
// settings.toml as they are left.
#include <cstdio>

#include "frontend/frontend.h"
#include "frontend/side_screens.h"
#include "frontend_fixture.h"
#include "platform/key_codes.h"
#include "record/scenes.h"
#include "shared/preferences.h"
#include "shared/sound.h"

namespace {

constexpr int KEY_P = 0x19;
constexpr int KEY_MUTE = 0xA0;
constexpr int RESET_ITEM = KEY_ACTIONS;
constexpr int BACK_ITEM = KEY_ACTIONS + 1;

class KeyboardPageTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    ASSERT_TRUE(speak(Language::ENGLISH));
    locate_preferences(true);  // settings.toml in the scratch folder
    preferences = Preferences{};
    g.func_state = SCENE_KEYBOARD;
    enter_keyboard_page();
  }
  void TearDown() override {
    set_preferences_path("");
    preferences = Preferences{};
    FrontendTest::TearDown();
  }
  // One frame of the page with only `code` pressed.
  void frame(int code) {
    release_all();
    fake.calls.clear();
    if (code != 0) press_key(code);
    keyboard_step();
  }
  // Chooses `action` with Z, then presses `code` for it.
  void bind(int action, int code) {
    side.keyboard_cursor = action;
    frame(KEY_Z);
    frame(code);
  }
  bool says(const std::string& word) const {
    for (const std::string& call : fake.matching("DrawText "))
      if (call.find(word) != std::string::npos) return true;
    return false;
  }
};

TEST_F(KeyboardPageTest, AFreeKeyIsSetAKeyInUseSwapsAndAnUnusableKeyIsRefused) {
  bind(ACTION_SLOW, KEY_D);
  EXPECT_EQ(preferences.keys.key[ACTION_SLOW], KEY_D);
  EXPECT_TRUE(says("Set"));

  bind(ACTION_SHOT, KEY_X);
  EXPECT_EQ(preferences.keys.key[ACTION_SHOT], KEY_X);
  EXPECT_EQ(preferences.keys.key[ACTION_BOMB], KEY_Z);
  EXPECT_TRUE(says("Swapped: Bomb is now on Z"));

  const KeyLayout before = preferences.keys;
  bind(ACTION_PAUSE, KEY_MUTE);
  EXPECT_TRUE(preferences.keys == before);
  EXPECT_TRUE(says("Refused"));

  side.keyboard_cursor = RESET_ITEM;
  frame(KEY_Z);
  EXPECT_TRUE(preferences.keys == default_key_layout());
  EXPECT_EQ(g.func_state, SCENE_KEYBOARD);
}

TEST_F(KeyboardPageTest, WhileWaitingTheNextKeyIsTakenEvenAMenuKeyAndTheCursorStays) {
  side.keyboard_cursor = ACTION_UP;
  frame(KEY_Z);
  frame(0);  // nothing pressed: still waiting
  EXPECT_TRUE(says("Press the key"));
  frame(KEY_DOWN);  // would move the cursor in the menu; here it is the key for Up
  EXPECT_EQ(side.keyboard_cursor, ACTION_UP);
  EXPECT_EQ(preferences.keys.key[ACTION_UP], KEY_DOWN);
  EXPECT_EQ(preferences.keys.key[ACTION_DOWN], KEY_UP);
}

TEST_F(KeyboardPageTest, LeavingSavesTheLayoutWhateverKeysWereBound) {
  // Every menu key given to another action: the page still moves on Down and leaves on X.
  bind(ACTION_UP, KEY_Z);
  bind(ACTION_LEFT, KEY_X);
  bind(ACTION_PAUSE, KEY_P);
  side.keyboard_cursor = 0;
  frame(KEY_DOWN);
  EXPECT_EQ(side.keyboard_cursor, 1);
  frame(KEY_X);
  EXPECT_EQ(g.func_state, SCENE_OPTIONS);
  EXPECT_EQ(g.menu_cursor, OPTIONS_KEYBOARD) << "Options comes back on the Keyboard row";
  ASSERT_TRUE(work.exists("settings.toml"));
  const std::vector<unsigned char> bytes = work.read("settings.toml");
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("up = \"Z\""), std::string::npos) << text;
  EXPECT_NE(text.find("pause = \"P\""), std::string::npos) << text;

  // Back by its item too.
  g.func_state = SCENE_KEYBOARD;
  enter_keyboard_page();
  side.keyboard_cursor = BACK_ITEM;
  frame(KEY_Z);
  EXPECT_EQ(g.func_state, SCENE_OPTIONS);
}

using DisplayPageTest = KeyboardPageTest;

TEST_F(DisplayPageTest, FullscreenSharpPixelsAndFrameRateToggleAndAreSavedOnTheWayOut) {
  g.func_state = SCENE_DISPLAY;
  side.display_cursor = 1;  // fullscreen
  release_all();
  press_key(KEY_Z);
  display_step();
  EXPECT_TRUE(preferences.display.fullscreen);
  release_all();
  press_key(KEY_DOWN);
  display_step();
  release_all();
  press_key(KEY_RIGHT);
  display_step();
  EXPECT_TRUE(preferences.display.sharp_pixels);
  // The frame-rate counter, shown until the player hides it.
  EXPECT_TRUE(preferences.show_frame_rate);
  release_all();
  press_key(KEY_DOWN);
  display_step();
  release_all();
  press_key(KEY_Z);
  fake.calls.clear();
  display_step();
  EXPECT_FALSE(preferences.show_frame_rate);
  EXPECT_EQ(fake.count("DrawText 100 184 Frame rate "), 1);
  EXPECT_EQ(fake.count("DrawText 300 184 Off "), 1);
  EXPECT_FALSE(work.exists("settings.toml")) << "saved as the page is left";
  release_all();
  press_key(KEY_X);
  display_step();
  EXPECT_EQ(g.func_state, SCENE_OPTIONS);
  const std::vector<unsigned char> bytes = work.read("settings.toml");
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("fullscreen = true"), std::string::npos) << text;
  EXPECT_NE(text.find("sharp_pixels = true"), std::string::npos) << text;
  EXPECT_NE(text.find("show_frame_rate = false"), std::string::npos) << text;
}

// The readability rows: the three that are on or off turn over with any change; the background
// dim steps by 5 % between none and 75 %. Nothing is saved until the page is left.
TEST_F(DisplayPageTest, ReadabilityChoicesChangeOnThePageAndAreSavedOnTheWayOut) {
  const auto step = [&](int row, int code) {
    g.func_state = SCENE_DISPLAY;
    side.display_cursor = row;
    release_all();
    fake.calls.clear();
    press_key(code);
    display_step();
  };
  const Readability& r = preferences.readability;
  step(4, KEY_Z);
  EXPECT_TRUE(r.always_show_hitbox);
  step(4, KEY_LEFT);
  EXPECT_FALSE(r.always_show_hitbox);
  g.se_request[SE_SELECT] = 0;
  step(5, KEY_LEFT);
  EXPECT_EQ(r.background_dim, 0) << "none is as far down as it goes";
  EXPECT_EQ(g.se_request[SE_SELECT], 0) << "and nothing changed to sound for";
  for (int i = 0; i < 20; ++i) step(5, KEY_RIGHT);
  EXPECT_EQ(r.background_dim, BACKGROUND_DIM_MAX);
  step(5, KEY_LEFT);
  EXPECT_EQ(r.background_dim, 70);
  EXPECT_EQ(fake.count("DrawText 100 260 Background dim "), 1);
  EXPECT_EQ(fake.count("DrawText 300 260 70 % "), 1);
  step(6, KEY_RIGHT);
  EXPECT_TRUE(r.reduce_flashing);
  step(7, KEY_Z);
  EXPECT_TRUE(r.outline_bullets);
  EXPECT_FALSE(work.exists("settings.toml"));
  step(7, KEY_X);
  EXPECT_EQ(g.func_state, SCENE_OPTIONS);
  const std::vector<unsigned char> bytes = work.read("settings.toml");
  const std::string text(bytes.begin(), bytes.end());
  for (const char* entry : {"always_show_hitbox = false", "background_dim = 70",
                            "reduce_flashing = true", "outline_bullets = true"})
    EXPECT_NE(text.find(entry), std::string::npos) << entry << " in " << text;
}

// Left and Right on the window scale step by one whole multiple of 640 x 480, from 1x up to the
// largest the desktop holds; a size between multiples goes first to the multiple it holds.
TEST_F(DisplayPageTest, TheWindowScaleStepsByOneMultipleWithinTheDesktop) {
  struct Case {
    int largest;  // the largest whole multiple the desktop holds
    int w, h;     // the window before the press
    int key;
    int want_w, want_h;
  };
  const Case cases[] = {
      {2, 640, 480, KEY_RIGHT, 1280, 960},   {3, 1280, 960, KEY_RIGHT, 1920, 1440},
      {2, 1280, 960, KEY_RIGHT, 1280, 960},  {1, 640, 480, KEY_RIGHT, 640, 480},
      {4, 1920, 1440, KEY_LEFT, 1280, 960},  {2, 1280, 960, KEY_LEFT, 640, 480},
      {2, 640, 480, KEY_LEFT, 640, 480},     {2, 1000, 600, KEY_LEFT, 640, 480},
      {3, 1400, 1000, KEY_LEFT, 1280, 960},  {2, 1000, 600, KEY_RIGHT, 1280, 960},
      {3, 1400, 1000, KEY_RIGHT, 1920, 1440}};
  for (const Case& c : cases) {
    g.func_state = SCENE_DISPLAY;
    side.display_cursor = 0;  // the window scale
    fake.largest_scale = c.largest;
    fake.display = DisplaySettings{};
    fake.display.window_w = c.w;
    fake.display.window_h = c.h;
    release_all();
    press_key(c.key);
    display_step();
    EXPECT_EQ(fake.display.window_w, c.want_w)
        << c.w << "x" << c.h << (c.key == KEY_RIGHT ? " Right" : " Left") << ", up to " << c.largest
        << "x";
    EXPECT_EQ(fake.display.window_h, c.want_h);
    EXPECT_TRUE(preferences.display == fake.display);
  }
}

using ButtonsDeadZoneTest = KeyboardPageTest;

TEST_F(ButtonsDeadZoneTest, LeftAndRightMoveTheDeadZoneInStepsWithinItsRange) {
  g.func_state = SCENE_BUTTONS;
  g.menu_cursor = 4;  // the dead zone line
  auto frame_with = [this](int code) {
    release_all();
    fake.pad_alone = 0;
    press_key(code);
    buttons_step();
  };
  frame_with(KEY_RIGHT);
  EXPECT_EQ(preferences.stick_dead_zone, DEAD_ZONE_DEFAULT + DEAD_ZONE_STEP);
  for (int i = 0; i < 40; ++i) frame_with(KEY_LEFT);
  EXPECT_EQ(preferences.stick_dead_zone, DEAD_ZONE_MIN);
  for (int i = 0; i < 40; ++i) frame_with(KEY_RIGHT);
  EXPECT_EQ(preferences.stick_dead_zone, DEAD_ZONE_MAX);
}

}  // namespace
