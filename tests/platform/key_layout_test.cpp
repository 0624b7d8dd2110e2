// The player's keyboard: binding swaps or refuses, and whatever is bound, play sees the game's own
// keys and the menus keep the arrows, Z, X and Escape.
#include "platform/key_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/key_codes.h"
#include "platform/key_names.h"

namespace {

constexpr int KEY_P = 0x19;
constexpr int KEY_J = 0x24;
constexpr int KEY_MUTE = 0xA0;
constexpr int KEY_CAPS_LOCK = 0x3A;
constexpr int KEY_NUM_LOCK = 0x45;
constexpr int KEY_SCROLL_LOCK = 0x46;

// The game's key table with only `code` held, as laid out.
std::vector<int> game_keys_down(const KeyLayout& layout, bool playing, int code) {
  char physical[256] = {};
  char game[256] = {};
  physical[code] = 1;
  lay_out_keys(layout, playing, physical, game);
  std::vector<int> down;
  for (int i = 0; i < 256; ++i)
    if (game[i] != 0) down.push_back(i);
  return down;
}

TEST(KeyLayout, AKeyInUseSwapsAndAKeyThatCannotBeBoundIsRefused) {
  KeyLayout layout = default_key_layout();
  int other = -1;
  EXPECT_EQ(bind_key(layout, ACTION_SHOT, KEY_X, &other), BindResult::SWAPPED);
  EXPECT_EQ(other, ACTION_BOMB);
  EXPECT_EQ(layout.key[ACTION_SHOT], KEY_X);
  EXPECT_EQ(layout.key[ACTION_BOMB], KEY_Z);
  EXPECT_EQ(bind_key(layout, ACTION_SLOW, KEY_D), BindResult::SET);
  EXPECT_EQ(bind_key(layout, ACTION_SLOW, KEY_D), BindResult::UNCHANGED);
  const KeyLayout before = layout;
  // A media key, no key at all, and the lock keys (which stay down once pressed).
  for (int code : {KEY_MUTE, 0, KEY_CAPS_LOCK, KEY_NUM_LOCK, KEY_SCROLL_LOCK}) {
    EXPECT_EQ(bind_key(layout, ACTION_PAUSE, code), BindResult::REFUSED) << code;
    EXPECT_EQ(key_name(code), nullptr) << code;
  }
  EXPECT_EQ(bind_key(layout, KEY_ACTIONS, KEY_P), BindResult::REFUSED);
  EXPECT_TRUE(layout == before);
  EXPECT_TRUE(key_layout_valid(layout));
  // Reset to defaults is the game's own keys.
  layout = default_key_layout();
  EXPECT_TRUE(key_layout_valid(layout));
  EXPECT_EQ(std::string(key_name(layout.key[ACTION_SLOW])), "LShift");
  EXPECT_EQ(key_code_by_name("Keypad4"), KEY_NUMPAD_4);
  EXPECT_EQ(key_code_by_name("keypad4"), 0);
}

TEST(KeyLayout, TheDefaultLayoutChangesNoKeyInPlayOrMenus) {
  const KeyLayout layout = default_key_layout();
  for (int code = 1; code < 256; ++code)
    for (bool playing : {true, false})
      EXPECT_EQ(game_keys_down(layout, playing, code), std::vector<int>{code}) << code;
}

TEST(KeyLayout, InPlayTheBoundKeysStandForTheGameKeysAndNothingElse) {
  KeyLayout layout = default_key_layout();
  bind_key(layout, ACTION_SHOT, KEY_SPACE);
  bind_key(layout, ACTION_SLOW, KEY_D);
  bind_key(layout, ACTION_UP, KEY_W);
  EXPECT_EQ(game_keys_down(layout, true, KEY_SPACE), std::vector<int>{KEY_Z});
  EXPECT_EQ(game_keys_down(layout, true, KEY_D), std::vector<int>{KEY_LSHIFT});
  EXPECT_EQ(game_keys_down(layout, true, KEY_W), std::vector<int>{KEY_UP});
  // The keys given up do nothing in play; others are untouched.
  EXPECT_TRUE(game_keys_down(layout, true, KEY_Z).empty());
  EXPECT_TRUE(game_keys_down(layout, true, KEY_LSHIFT).empty());
  EXPECT_TRUE(game_keys_down(layout, true, KEY_UP).empty());
  EXPECT_EQ(game_keys_down(layout, true, KEY_C), std::vector<int>{KEY_C});
}

TEST(KeyLayout, NoLayoutLocksAPlayerOutOfTheMenus) {
  // Every menu key moved to another action, and all eight actions on other keys.
  KeyLayout crossed = default_key_layout();
  bind_key(crossed, ACTION_SHOT, KEY_X);
  bind_key(crossed, ACTION_UP, KEY_ESCAPE);
  bind_key(crossed, ACTION_LEFT, KEY_RIGHT);
  bind_key(crossed, ACTION_DOWN, KEY_Z);
  const KeyLayout letters{{KEY_W, KEY_S, KEY_A, KEY_D, KEY_J, 0x25, 0x26, KEY_P}};
  ASSERT_TRUE(key_layout_valid(crossed));
  ASSERT_TRUE(key_layout_valid(letters));
  for (const KeyLayout& layout : {crossed, letters}) {
    for (int menu_key : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_Z, KEY_X, KEY_ESCAPE})
      EXPECT_EQ(game_keys_down(layout, false, menu_key), std::vector<int>{menu_key}) << menu_key;
  }
  // The player's own keys confirm and move in the menus too.
  EXPECT_EQ(game_keys_down(letters, false, KEY_J), std::vector<int>{KEY_Z});
  EXPECT_EQ(game_keys_down(letters, false, KEY_W), std::vector<int>{KEY_UP});
}

}  // namespace
