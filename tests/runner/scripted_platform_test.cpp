/*
 * Checks the wrapper that sits between the game and a platform: begin_iteration sets the held
 * keys, the key and pad queries answer from them, and loading and sound calls go on to the fake,
 * as drawing does unless rendering is off. Tests that run game code point pf at the wrapper first,
 * so that sample_input reads the scripted keys.
 */
#include "app/runner/scripted_platform.h"

#include "fakes/game_fixture.h"
#include "shared/input.h"

namespace {

// A name that is not in kScriptKeys adds no bit and raises no failure, so a misspelt key shows
// only as a missing key later.
HeldKeys keys_named(std::initializer_list<const char*> names, uint32_t pad = 0) {
  HeldKeys held;
  held.pad = pad;
  for (const char* name : names)
    for (int i = 0; i < SCRIPT_KEY_COUNT; ++i)
      if (std::string(name) == kScriptKeys[i].name) held.keyboard |= 1u << i;
  return held;
}

}  // namespace

using ScriptedPlatformTest = GameTest;

TEST_F(ScriptedPlatformTest, KeyboardKeysReachScanCodesAndTheCombinedWord) {
  ScriptedPlatform scripted(&fake, true);
  const struct {
    const char* key;
    int scan_code;
    int combined_bit;
  } cases[] = {
      {"Down", 208, 0}, {"Left", 203, 1}, {"Right", 205, 2}, {"Up", 200, 3},    {"Z", 44, 4},
      {"X", 45, 5},     {"C", 46, 6},     {"A", 30, 7},      {"S", 31, 8},      {"D", 32, 9},
      {"Q", 16, 10},    {"W", 17, 11},    {"Escape", 1, 12}, {"Space", 57, 13}, {"LShift", 42, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    scripted.begin_iteration(keys_named({c.key}));
    char keys[KEY_COUNT];
    scripted.GetAllKeyStates(keys);
    for (int code = 0; code < KEY_COUNT; ++code)
      EXPECT_EQ(keys[code] != 0, code == c.scan_code) << code;
    // -1 marks a key without a bit in the combined word, as for LShift; Space gives 1 << 13, that
    // is 8192.
    const int expected = c.combined_bit < 0 ? 0 : 1 << c.combined_bit;
    EXPECT_EQ(scripted.GetPadState(PAD_KEY_AND_1), expected);
    EXPECT_EQ(scripted.GetPadState(PAD_1), 0);  // the keyboard is not on pad 1's own word
  }
}

TEST_F(ScriptedPlatformTest, PadBitsAreOnBothWords) {
  ScriptedPlatform scripted(&fake, true);
  scripted.begin_iteration(keys_named({"Z"}, 1u << 14 | 1u << 27));
  EXPECT_EQ(scripted.GetPadState(PAD_1), 1 << 14 | 1 << 27);
  EXPECT_EQ(scripted.GetPadState(PAD_KEY_AND_1), 1 << 14 | 1 << 27 | 1 << 4);
}

TEST_F(ScriptedPlatformTest, HeldKeysDriveTheGamesCounters) {
  ScriptedPlatform scripted(&fake, true);
  pf = &scripted;
  scripted.begin_iteration(keys_named({"X"}, 1u << 20));
  // Two samples in one iteration count to 2 because the held keys stay in force between them.
  sample_input();
  sample_input();
  EXPECT_EQ(g.key_hold[KEY_X], 2);
  EXPECT_EQ(g.pad_hold[5], 2);
  EXPECT_EQ(g.pad_hold[20], 2);
  EXPECT_TRUE(pad_bit_held(20));
  // pad_hold[5] counted X from the keyboard through the combined word, but this query looks at the
  // pad alone, where only bit 20 is set.
  EXPECT_FALSE(pad_bit_held(5));
}

TEST_F(ScriptedPlatformTest, NoRenderSwallowsDrawingAndKeepsTheRest) {
  ScriptedPlatform scripted(&fake, false);
  scripted.ClearScreen();
  scripted.DrawImage(1, 2, 3, 1);
  scripted.DrawImageF(1, 2, 3, 1);
  scripted.DrawImageRotated(1, 2, 1.0, 0.5, 3, 1, 0);
  scripted.DrawImageRotatedF(1, 2, 1.0, 0.5, 3, 1, 0);
  scripted.DrawRect(0, 0, 4, 4, 0, 1);
  scripted.SetBlendMode(BLEND_ADD, 128);
  scripted.SetDrawBrightness(10, 10, 10);
  scripted.SetFilterMode(FILTER_BILINEAR);
  scripted.SetDrawArea(0, 0, 8, 8);
  scripted.DrawTextFormat(0, 0, 0, "%d", 5);
  scripted.CaptureScreen(0, 0, 640, 480, 1);
  scripted.DebugPrint("x");
  scripted.PresentFrame();
  EXPECT_TRUE(fake.calls.empty());

  const int image = scripted.LoadImage("img/a.png");
  const int sound = scripted.LoadSound("sound/a.ogg", 3);
  scripted.PlaySound(sound, PLAY_BACK, 1);
  scripted.SetSoundVolume(100, sound);
  // Handles come from the fake in loading order, image 1 then sound 2, so the 2 in the last two
  // calls is the sound just loaded.
  const std::vector<std::string> expected = {"LoadImage img/a.png", "LoadSound sound/a.ogg 3",
                                             "PlaySound 2 1 1", "SetSoundVolume 100 2"};
  EXPECT_EQ(image, 1);
  EXPECT_EQ(fake.calls, expected);
}

TEST_F(ScriptedPlatformTest, StartedEffectsAreNotedAsSoundIdsPerIteration) {
  ScriptedPlatform scripted(&fake, true);
  pf = &scripted;
  queue_all_assets();
  scripted.begin_iteration(HeldKeys{});
  scripted.PlaySound(assets.se_handle[SE_CONFIRM], PLAY_BACK, 1);
  scripted.PlaySound(assets.bgm_title, PLAY_LOOP, 1);  // music is not an effect
  scripted.PlaySound(assets.se_handle[SE_PLAYER_SHOT], PLAY_BACK, 1);
  scripted.PlaySound(INVALID_HANDLE, PLAY_BACK, 1);
  // Ids are positions in se_handle, in starting order. The music and the invalid handle are left
  // out of the list, though all four calls still reach the fake.
  EXPECT_EQ(scripted.sounds_started(), (std::vector<int>{17, 2}));
  EXPECT_EQ(fake.count("PlaySound"), 4);
  scripted.begin_iteration(HeldKeys{});
  EXPECT_TRUE(scripted.sounds_started().empty());
}
