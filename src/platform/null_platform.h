// A platform that does nothing: no window, no sound, no pictures. The input it reports is set by
// its owner, and its clock advances only when the game sleeps, so runs are deterministic and
// never wait. Used by the soak driver and the benchmarks.
#pragma once

#include <cstring>

#include "platform/platform.h"

// Input runs one way: the owner writes `keys` and `pad_word`, the input calls read them, and
// nothing here clears them, so a key stays down until the owner releases it. Loads return
// INVALID_HANDLE, and image draws and sound playback report failure, while set-up and
// drawing-state calls report success. Time is `now_ms` alone, which moves when WaitMs or SleepMs
// adds to it or the owner sets it, so a loop that polls GetTimeMs without sleeping would never see
// time pass.
class NullPlatform : public Platform {
 public:
  char keys[KEY_COUNT] = {};
  int pad_word = 0;  // pad 1's own word
  int now_ms = 1;

  int SetWindowIcon(int) override { return 0; }
  int SetLogOutput(int) override { return 0; }
  int SetWindowTitle(const char*) override { return 0; }
  int SetWindowResizable(int, int) override { return 0; }
  int ChangeWindowMode(int) override { return 0; }
  int InitLibrary() override { return 0; }
  int EndLibrary() override { return 0; }
  int SetDrawTarget(int) override { return 0; }
  int ClearScreen() override { return 0; }
  int PresentFrame() override { return 0; }
  int PumpMessages() override { return 0; }
  int GetAllKeyStates(char* out) override {
    // Copies the whole table, so `out` needs room for KEY_COUNT bytes.
    std::memcpy(out, keys, sizeof keys);
    return 0;
  }
  int GetPadState(int selector) override;
  int StartPadVibration(int, int, int) override { return 0; }
  int LoadImage(const char*) override { return INVALID_HANDLE; }
  int LoadImageCells(const char*, int total, int, int, int, int, int* out) override {
    // Every slot is filled although the call fails, so a caller that ignores the result still
    // holds handles that are known to be invalid.
    for (int i = 0; i < total; ++i) out[i] = INVALID_HANDLE;
    return -1;
  }
  int MakeScreenImage(int, int, int) override { return INVALID_HANDLE; }
  int CaptureScreen(int, int, int, int, int) override { return -1; }
  int DeleteAllImages() override { return 0; }
  int SetAsyncLoading(int) override { return 0; }
  // Nothing is ever pending, so a wait for loads to finish ends at its first check.
  int PendingLoadCount() override { return 0; }
  int DrawImage(int, int, int, int) override { return -1; }
  int DrawImageF(float, float, int, int) override { return -1; }
  int DrawImageRotated(int, int, double, double, int, int, int) override { return -1; }
  int DrawImageRotatedF(float, float, double, double, int, int, int) override { return -1; }
  int DrawRect(int, int, int, int, unsigned, int) override { return 0; }
  int SetBlendMode(int, int) override { return 0; }
  int SetDrawBrightness(int, int, int) override { return 0; }
  int SetFilterMode(int) override { return 0; }
  int SetDrawArea(int, int, int, int) override { return 0; }
  unsigned GetColorValue(int r, int g, int b) override {
    // Opaque, with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. Each channel keeps
    // its low 8 bits, so 256 wraps to 0 instead of clamping; (255, 128, 0) gives 0xFFFF8000.
    return 0xFF000000u | static_cast<unsigned>((r & 255) << 16 | (g & 255) << 8 | (b & 255));
  }
  int DrawText(int, int, const char*, unsigned, unsigned) override { return 0; }
  int TextWidth(const char* text) override { return fixed_text_width(text); }
  int LoadSound(const char*, int) override { return INVALID_HANDLE; }
  int SetSoundLoadMode(int) override { return 0; }
  int PlaySound(int, int, int) override { return -1; }
  int StopSound(int) override { return -1; }
  int IsSoundPlaying(int) override { return 0; }
  int SetSoundVolume(int, int) override { return -1; }
  int SetSoundLoopPoint(int, int) override { return -1; }
  int DeleteAllSounds() override { return 0; }
  int GetTimeMs() override { return now_ms; }
  int WaitMs(int ms) override {
    now_ms += ms;
    return 0;
  }
  void SleepMs(int ms) override { now_ms += ms; }
  int DebugText(const char*) override { return 0; }
};
