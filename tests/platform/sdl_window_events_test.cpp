// The window's own events on SDL's screenless video driver: the focus leaving the window pauses
// play through the input the game reads, F11 and Alt+Enter switch fullscreen, F12 saves the
// presented picture, and joypads come and go (SDL's virtual joystick) while the game runs.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "fakes/temp_dir.h"
#include "frontend/frontend.h"
#include "platform/key_codes.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_platform.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/resets.h"
#include "shared/input.h"

namespace {

// Feeds made-up events and a virtual joypad into a windowed platform and checks what reaches the
// game's input state, the window and the screenshot folder. The fixture makes its platform the
// global pf and points the data folder at a temporary directory, then puts both back afterwards.
// Tests queue events with the push helpers, and nothing happens to them until frame() pumps the
// messages and samples the input. The screenshot naming rule is tested separately, without a
// platform.
class WindowEvents : public ::testing::Test {
 protected:
  TempDir data;
  std::unique_ptr<Platform> platform;
  // Taken when the fixture is constructed, before SetUp replaces the global.
  Platform* previous = pf;
  std::string old_data_home;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Copied into a string at once, because the setenv that follows may invalidate the pointer
    // getenv returned.
    if (const char* home = getenv("XDG_DATA_HOME")) old_data_home = home;
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    // SDL picks its video driver when it initialises, so the environment has to be set before this
    // point.
    platform = create_sdl_platform(SdlMode::Window);
    ASSERT_EQ(platform->InitLibrary(), 0) << sdl_platform_start_error(platform.get());
    platform->SetDrawTarget(SCREEN_BACK);
    pf = platform.get();
    start_fresh_program(1);
  }
  void TearDown() override {
    platform.reset();
    pf = previous;
    unsetenv("SDL_VIDEODRIVER");
    // An empty string stands for a variable that was not set, so it is removed rather than set to
    // nothing.
    if (old_data_home.empty())
      unsetenv("XDG_DATA_HOME");
    else
      setenv("XDG_DATA_HOME", old_data_home.c_str(), 1);
  }

  static void push_window_event(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    // SDL copies the event into its queue, so a local variable is enough.
    SDL_PushEvent(&event);
  }
  // Only the scan code and modifiers are filled in; the key symbol stays zero, so handling has to
  // go by scan code.
  static void push_key(SDL_Scancode scancode, Uint16 mod = KMOD_NONE, Uint32 type = SDL_KEYDOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }
  // One main-loop sample of input after the window's events.
  void frame() {
    // Pumping comes first so that the sample sees what the queued events changed. A failed
    // assertion here leaves only this helper, not the calling test.
    ASSERT_EQ(pf->PumpMessages(), 0);
    sample_input();
  }
};

TEST_F(WindowEvents, LosingTheFocusInPlayPausesAsThePauseKeyWould) {
  g.func_state = SCENE_PLAY;
  // A quiet frame first shows that play goes on by itself, so the later pause can only come from
  // the lost focus.
  frame();
  after_handler();
  ASSERT_EQ(g.func_state, SCENE_PLAY);

  push_window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  EXPECT_EQ(g.key_hold[KEY_ESCAPE], 1) << "Escape reads as pressed in this sample";
  after_handler();
  EXPECT_EQ(g.func_state, SCENE_PAUSE);
  EXPECT_EQ(g.pause_cursor, 0);

  // No key release was ever queued, so the press has to end without one.
  frame();
  EXPECT_EQ(g.key_hold[KEY_ESCAPE], 0) << "and only in that one sample";
}

TEST_F(WindowEvents, LosingTheFocusOutsidePlayChangesNothingTheMenusRead) {
  // The button screen takes the lowest joypad bit held: the focus must not assign Escape's bit.
  push_window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  // Every pad bit is checked, since a single stray one would be taken as a button choice.
  for (int bit = 0; bit < PAD_BITS; ++bit) EXPECT_EQ(g.pad_hold[bit], 0) << "bit " << bit;
  EXPECT_EQ(pf->GetPadState(PAD_KEY_AND_1), 0);
}

TEST_F(WindowEvents, F11AndAltEnterSwitchFullscreenAndBack) {
  // SDL numbers windows from 1, which gives access to the platform's window without asking the
  // platform for it.
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  auto is_fullscreen = [window] {
    // The desktop fullscreen flag is made of more than one bit, so the whole mask is compared; a
    // plain non-zero test would also accept ordinary fullscreen.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
  };
  EXPECT_FALSE(is_fullscreen());
  push_key(SDL_SCANCODE_F11);
  frame();
  EXPECT_TRUE(is_fullscreen());
  // Leaving with the other shortcut shows that both switch the same state.
  push_key(SDL_SCANCODE_RETURN, KMOD_LALT);
  frame();
  EXPECT_FALSE(is_fullscreen());
  push_key(SDL_SCANCODE_RETURN);  // Enter alone is the game's key
  frame();
  EXPECT_FALSE(is_fullscreen());
  EXPECT_EQ(pf->PresentFrame(), 0);
}

TEST_F(WindowEvents, F12SavesThePresentedPictureInTheScreenshotsFolder) {
  pf->ClearScreen();
  // Red covers columns 0 to 319 and the rest stays black, so columns 10 and 600 below tell the two
  // halves apart.
  pf->DrawRect(0, 0, 320, 480, pf->GetColorValue(255, 0, 0), 1);
  push_key(SDL_SCANCODE_F12);
  frame();
  ASSERT_EQ(pf->PresentFrame(), 0);
  // The second shot normally falls within the same second as the first, so it must get a name of
  // its own instead of overwriting it.
  push_key(SDL_SCANCODE_F12);
  frame();
  ASSERT_EQ(pf->PresentFrame(), 0);
  platform.reset();  // the shots queued are written before the platform ends

  const std::string dir = data.file("zentarok/screenshots");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  ASSERT_EQ(names.size(), 2u);
  for (const std::string& name : names) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(name.rfind("zentarok-", 0), 0u) << name;
    SDL_Surface* shot = IMG_Load((dir + "/" + name).c_str());
    ASSERT_NE(shot, nullptr) << name;
    EXPECT_EQ(shot->w, SCREEN_W);
    EXPECT_EQ(shot->h, SCREEN_H);
    // Converting to one known format makes each pixel a plain ARGB number, whatever layout the PNG
    // was loaded in.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    const Uint32* row = static_cast<const Uint32*>(argb->pixels);
    EXPECT_EQ(row[10], 0xFFFF0000u);
    EXPECT_EQ(row[600], 0xFF000000u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
  }
}

TEST(ScreenshotNames, ShotsInOneSecondGetASuffix) {
  TempDir dir;
  EXPECT_EQ(free_screenshot_path(dir.path(), "20261213-171500"),
            dir.file("zentarok-20261213-171500.png"));
  // A file's existence is what makes a name taken; its content does not matter. The numbering
  // starts at 2, as the unsuffixed file counts as the first.
  dir.write_text("zentarok-20261213-171500.png", "x");
  EXPECT_EQ(free_screenshot_path(dir.path(), "20261213-171500"),
            dir.file("zentarok-20261213-171500-2.png"));
  dir.write_text("zentarok-20261213-171500-2.png", "x");
  EXPECT_EQ(free_screenshot_path(dir.path(), "20261213-171500"),
            dir.file("zentarok-20261213-171500-3.png"));
}

// Plugged in, pulled out and plugged in again during the game: each time the pad works at once
// and the keyboard goes on working.
TEST_F(WindowEvents, JoypadsComeAndGoWhileTheGameRuns) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  // Declared as a game controller with the standard counts, so that the SDL controller button and
  // axis numbers can be used on it directly.
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "virtual pad";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The test needs its own handle to the stick, because the calls that set virtual buttons and
    // axes take one.
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    // This frame lets the platform notice the new pad before any button is pressed.
    frame();
    EXPECT_EQ(pf->GetPadState(PAD_1), 0);

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    frame();
    // Button A gives bit 4 and the stick pushed fully left gives bit 1, so the word is 16 + 2 =
    // 18.
    EXPECT_EQ(pf->GetPadState(PAD_1), (1 << 4) | (1 << 1)) << "button 1 and left";
    EXPECT_EQ(g.pad_hold[4], 1);

    // Button and axis are deliberately not released first, so the held bits have to clear through
    // the removal alone.
    SDL_JoystickClose(stick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    frame();
    EXPECT_EQ(pf->GetPadState(PAD_1), 0) << "pulled out while held";
    EXPECT_EQ(g.pad_hold[4], 0);
    EXPECT_EQ(pf->PresentFrame(), 0);
  }
}

}  // namespace
