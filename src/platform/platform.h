// The one interface through which the game draws, plays sound, reads input, tells time and
// loads files. Every operation accepts an invalid handle (-1, or any value it never handed out)
// and then does nothing. Results follow one rule: 0 for success, non-zero (-1) for failure.
#pragma once

#include <climits>
#include <cstdarg>
#include <cstdint>

#include "platform/key_codes.h"
#include "platform/key_layout.h"

// Blend modes for SetBlendMode.
constexpr int BLEND_NONE = 0;
constexpr int BLEND_ALPHA = 1;
constexpr int BLEND_ADD = 2;

// Sampling for SetFilterMode.
constexpr int FILTER_NEAREST = 0;
constexpr int FILTER_BILINEAR = 1;

// PlaySound play types.
constexpr int PLAY_BACK = 1;  // in the background, once
constexpr int PLAY_LOOP = 3;  // in the background, looping from the loop point

// Sound load mode that streams the file while playing instead of decoding it at load.
constexpr int SOUND_LOAD_STREAM = 3;

// GetPadState selectors.
constexpr int PAD_1 = 1;               // joypad 1 alone
constexpr int PAD_KEY_AND_1 = 0x1001;  // joypad 1 combined with the keyboard map

// SetDrawTarget's only target.
constexpr int SCREEN_BACK = -2;

constexpr int INVALID_HANDLE = -1;
constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

// How the window shows the picture: the player's preferences, and what the window reports back.
constexpr int WINDOW_PLACE_UNSET = INT_MIN;
struct DisplaySettings {
  // The window's size when not fullscreen; 0 opens it at the largest whole multiple of 640 x 480
  // that fits the desktop's usable area.
  int window_w = 0, window_h = 0;
  // Where the window's top-left corner goes; unset centres it.
  int window_x = WINDOW_PLACE_UNSET, window_y = WINDOW_PLACE_UNSET;
  bool fullscreen = false;
  // The picture at the largest whole multiple of its size that fits, sampled without smoothing.
  bool sharp_pixels = false;
  bool operator==(const DisplaySettings& o) const {
    return window_w == o.window_w && window_h == o.window_h && window_x == o.window_x &&
           window_y == o.window_y && fullscreen == o.fullscreen && sharp_pixels == o.sharp_pixels;
  }
  bool operator!=(const DisplaySettings& o) const { return !(*this == o); }
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Window set-up, called before InitLibrary.
  virtual int SetWindowIcon(int resource_id) = 0;
  virtual int SetLogOutput(int enabled) = 0;
  virtual int SetWindowTitle(const char* title) = 0;
  virtual int SetWindowResizable(int resizable, int stretch) = 0;
  virtual int ChangeWindowMode(int windowed) = 0;

  // The display preferences: before InitLibrary they shape the first window; afterwards the
  // window follows them at once. Platforms without a window keep nothing.
  virtual void SetDisplaySettings(const DisplaySettings&) {}
  // The display as it is now (the window's own size and place, fullscreen, sharp pixels).
  virtual DisplaySettings GetDisplaySettings() { return DisplaySettings{}; }
  // The largest whole multiple of 640 x 480 a window can have on this desktop (at least 1).
  virtual int LargestWindowScale() { return 1; }
  // Whether a play is running: the mouse pointer stays hidden over the window while it is, and
  // the keyboard is laid out for play (key_layout.h).
  virtual void SetPlaying(bool) {}
  // The player's keyboard, laid onto the keys the game reads. Platforms fed with input by their
  // owner (the runner's scripts, replays) keep the keys as they are.
  virtual void SetKeyLayout(const KeyLayout&) {}
  // How far the stick must lean, in percent of its travel, before it counts as a direction.
  virtual void SetStickDeadZone(int) {}
  // The name pad 1 gives the button on `bit` of the input word ("A", "LB", "Start"), or nullptr
  // when no known pad is connected or the button has no name.
  virtual const char* PadButtonName(int) { return nullptr; }

  virtual int InitLibrary() = 0;
  virtual int EndLibrary() = 0;

  virtual int SetDrawTarget(int target) = 0;
  virtual int ClearScreen() = 0;
  virtual int PresentFrame() = 0;
  virtual int PumpMessages() = 0;

  // Input. keys receives KEY_COUNT bytes indexed by DirectInput scan code (key_codes.h).
  virtual int GetAllKeyStates(char* keys) = 0;
  virtual int GetPadState(int selector) = 0;
  virtual int StartPadVibration(int pad, int power, int ms) = 0;

  // Images. LoadImageCells writes `total` handles into `out` in reading order.
  virtual int LoadImage(const char* path) = 0;
  virtual int LoadImageCells(const char* path, int total, int across, int down, int cell_w,
                             int cell_h, int* out) = 0;
  virtual int MakeScreenImage(int w, int h, int with_alpha) = 0;
  virtual int CaptureScreen(int x1, int y1, int x2, int y2, int image) = 0;
  virtual int DeleteAllImages() = 0;
  virtual int SetAsyncLoading(int enabled) = 0;
  virtual int PendingLoadCount() = 0;
  // While on, a picture loaded is checked and its handles handed out as ever, but it is decoded
  // only when first drawn: for pictures a player may never see, which then cost no memory.
  virtual int SetLoadOnFirstDraw(int) { return 0; }

  virtual int DrawImage(int x, int y, int image, int transparent) = 0;
  virtual int DrawImageF(float x, float y, int image, int transparent) = 0;
  virtual int DrawImageRotated(int x, int y, double scale, double angle, int image, int transparent,
                               int mirror) = 0;
  virtual int DrawImageRotatedF(float x, float y, double scale, double angle, int image,
                                int transparent, int mirror) = 0;
  // Rectangle from (x1, y1) inclusive to (x2, y2) exclusive.
  virtual int DrawRect(int x1, int y1, int x2, int y2, unsigned color, int fill) = 0;

  virtual int SetBlendMode(int mode, int level) = 0;
  virtual int SetDrawBrightness(int r, int g, int b) = 0;
  virtual int SetFilterMode(int mode) = 0;
  // Clip rectangle from (x1, y1) inclusive to (x2, y2) exclusive.
  virtual int SetDrawArea(int x1, int y1, int x2, int y2) = 0;
  // False when no drawing call can show anything (a run that renders nothing), so the game may
  // leave out drawing work; the calls themselves stay valid and do nothing.
  virtual bool DrawsAnything() const { return true; }
  virtual unsigned GetColorValue(int r, int g, int b) = 0;

  // Text in the default font. edge_color 0 draws no edge.
  virtual int DrawText(int x, int y, const char* text, unsigned color, unsigned edge_color = 0) = 0;
  int DrawTextFormat(int x, int y, unsigned color, const char* format, ...)
      __attribute__((format(printf, 5, 6)));
  // How many pixels wide DrawText draws `text` in the default font (its widest line; the edge
  // left out), so the screens can fit their words to their columns.
  virtual int TextWidth(const char* text) = 0;

  // Sound.
  virtual int LoadSound(const char* path, int buffer_count) = 0;
  virtual int SetSoundLoadMode(int mode) = 0;
  virtual int PlaySound(int sound, int play_type, int from_start = 1) = 0;
  virtual int StopSound(int sound) = 0;
  virtual int IsSoundPlaying(int sound) = 0;
  virtual int SetSoundVolume(int volume, int sound) = 0;
  virtual int SetSoundLoopPoint(int ms, int sound) = 0;
  virtual int DeleteAllSounds() = 0;

  // Time. SleepMs is the operating-system sleep the frame pacing uses; WaitMs is the
  // library's blocking wait.
  virtual int GetTimeMs() = 0;
  virtual int WaitMs(int ms) = 0;
  virtual void SleepMs(int ms) = 0;

  // On-screen debug text (formatted).
  int DebugPrint(const char* format, ...) __attribute__((format(printf, 2, 3)));
  virtual int DebugText(const char* text) = 0;
};

// The text width of a platform without a font: FIXED_CHAR_W pixels for each one-byte character
// and twice that for any other (a Japanese character is about as wide as it is tall), the widest
// line of several. Tests measure with it so that their fitting does not depend on a font.
constexpr int FIXED_CHAR_W = 8;
int fixed_text_width(const char* text);

// The platform the game runs on; set by each program's main() before the game starts.
extern Platform* pf;
