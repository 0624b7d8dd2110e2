// A platform that logs every call as one line of text, for tests of drawing order and sound
// requests. Handles are handed out from 1 upward; the test sets keys, pad words and the clock.
#pragma once

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

// An override logs its arguments, answers from a public field that the test can set, or does both.
// Queries such as the clock, key states and text width leave no line, nor do SetDisplaySettings
// and SetLoadOnFirstDraw, so they never show up in an expected order of calls. Pictures and sounds
// share one handle counter, so a picture and a sound do not get the same number unless a test
// resets it.
class RecordingPlatform : public Platform {
 public:
  std::vector<std::string> calls;
  char keys[KEY_COUNT] = {};
  int pad_combined = 0;           // what GetPadState(PAD_KEY_AND_1) returns
  int pad_alone = 0;              // what GetPadState(PAD_1) returns
  bool pad_button_names = false;  // a pad that names its buttons: the first is "A"
  int now_ms = 0;
  // Nothing in this class lowers it, not even SleepMs, so code that waits for zero loads keeps
  // waiting until the test changes it.
  int pending = 0;
  int next_handle = 1;
  // Set nonzero to imitate a failure or a quit request; the call is logged before the result is
  // returned, so it still appears in calls.
  int present_result = 0, pump_result = 0, clear_result = 0, init_result = 0;
  // A sound stays in here until StopSound, since the fake has no notion of a sound reaching its
  // end.
  std::set<int> playing;
  std::set<std::string> missing_files;     // loads of these give INVALID_HANDLE
  std::map<int, std::string> image_paths;  // the file each LoadImage handle came from
  bool on_first_draw = false;
  std::set<std::string> left_for_first_draw;  // files loaded while SetLoadOnFirstDraw was on
  // A window: what the display settings set, and the largest whole scale the desktop holds.
  DisplaySettings display;
  int largest_scale = 1;

  // Calls whose text starts with `prefix`, in order.
  std::vector<std::string> matching(const std::string& prefix) const {
    // This is a plain text prefix: "DrawImage" also finds DrawImageF and DrawImageRotated lines,
    // and "StopSound 1" also finds "StopSound 12". End the prefix with a space to match one call
    // name exactly.
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
    return out;
  }
  int count(const std::string& prefix) const { return static_cast<int>(matching(prefix).size()); }

  int SetWindowIcon(int id) override { return log("SetWindowIcon %d", id); }
  int SetLogOutput(int on) override { return log("SetLogOutput %d", on); }
  int SetWindowTitle(const char* t) override { return log("SetWindowTitle %s", t); }
  int SetWindowResizable(int r, int s) override { return log("SetWindowResizable %d %d", r, s); }
  int ChangeWindowMode(int w) override { return log("ChangeWindowMode %d", w); }
  void SetDisplaySettings(const DisplaySettings& d) override { display = d; }
  DisplaySettings GetDisplaySettings() override { return display; }
  int LargestWindowScale() override { return largest_scale; }
  int InitLibrary() override {
    log("InitLibrary");
    return init_result;
  }
  int EndLibrary() override { return log("EndLibrary"); }
  int SetDrawTarget(int t) override { return log("SetDrawTarget %d", t); }
  int ClearScreen() override {
    log("ClearScreen");
    return clear_result;
  }
  int PresentFrame() override {
    log("PresentFrame");
    return present_result;
  }
  int PumpMessages() override {
    log("PumpMessages");
    return pump_result;
  }
  int GetAllKeyStates(char* out) override {
    // Copies KEY_COUNT entries, so out needs room for that many. A key stays down over repeated
    // calls until the test clears it.
    for (int i = 0; i < KEY_COUNT; ++i) out[i] = keys[i];
    return 0;
  }
  int GetPadState(int selector) override {
    // Any selector other than PAD_KEY_AND_1 gets the pad's own word.
    return selector == PAD_KEY_AND_1 ? pad_combined : pad_alone;
  }
  const char* PadButtonName(int bit) override {
    static const char* const names[] = {"A", "B", "X", "Y"};
    // FIRST_BUTTON_BIT gives "A" and three bits above it "Y"; bits outside those four give null,
    // as does every bit while pad_button_names is off.
    const int button = bit - FIRST_BUTTON_BIT;
    return pad_button_names && button >= 0 && button < 4 ? names[button] : nullptr;
  }

  int StartPadVibration(int pad, int power, int ms) override {
    return log("StartPadVibration %d %d %d", pad, power, ms);
  }
  int SetLoadOnFirstDraw(int on) override {
    on_first_draw = on != 0;
    return 0;
  }
  int LoadImage(const char* path) override {
    log("LoadImage %s", path);
    if (on_first_draw) left_for_first_draw.insert(path);
    // A missing file is logged but uses up no handle and gets no image_paths entry, so later
    // handles keep their numbers.
    if (missing_files.count(path)) return INVALID_HANDLE;
    image_paths[next_handle] = path;
    return next_handle++;
  }
  int LoadImageCells(const char* path, int total, int across, int down, int w, int h,
                     int* out) override {
    log("LoadImageCells %s %d %d %d %d %d", path, total, across, down, w, h);
    if (on_first_draw) left_for_first_draw.insert(path);
    // Cells get consecutive handles: with next_handle at 5 and a total of 3, out holds 5, 6, 7 and
    // the next load gets 8. For a missing file every cell is INVALID_HANDLE while the call still
    // returns 0, so the failure shows only in out.
    for (int i = 0; i < total; ++i)
      out[i] = missing_files.count(path) ? INVALID_HANDLE : next_handle++;
    return 0;
  }
  int MakeScreenImage(int w, int h, int a) override {
    log("MakeScreenImage %d %d %d", w, h, a);
    return next_handle++;
  }
  int CaptureScreen(int x1, int y1, int x2, int y2, int image) override {
    return log("CaptureScreen %d %d %d %d %d", x1, y1, x2, y2, image);
  }
  int DeleteAllImages() override { return log("DeleteAllImages"); }
  int SetAsyncLoading(int on) override { return log("SetAsyncLoading %d", on); }
  int PendingLoadCount() override { return pending; }
  int DrawImage(int x, int y, int image, int t) override {
    return log("DrawImage %d %d %d %d", x, y, image, t);
  }
  int DrawImageF(float x, float y, int image, int t) override {
    // Fixed decimals decide what a test must expect: 96.5 is logged as 96.500, and differences too
    // small for three places vanish.
    return log("DrawImageF %.3f %.3f %d %d", x, y, image, t);
  }
  int DrawImageRotated(int x, int y, double scale, double angle, int image, int t,
                       int mirror) override {
    return log("DrawImageRotated %d %d %.4f %.4f %d %d %d", x, y, scale, angle, image, t, mirror);
  }
  int DrawImageRotatedF(float x, float y, double scale, double angle, int image, int t,
                        int mirror) override {
    return log("DrawImageRotatedF %.3f %.3f %.4f %.4f %d %d %d", x, y, scale, angle, image, t,
               mirror);
  }
  int DrawRect(int x1, int y1, int x2, int y2, unsigned color, int fill) override {
    // The colour is logged in decimal, so 0xFFFFFFFF reads 4294967295.
    return log("DrawRect %d %d %d %d %u %d", x1, y1, x2, y2, color, fill);
  }
  int SetBlendMode(int mode, int level) override { return log("SetBlendMode %d %d", mode, level); }
  int SetDrawBrightness(int r, int g, int b) override {
    return log("SetDrawBrightness %d %d %d", r, g, b);
  }
  int SetFilterMode(int mode) override { return log("SetFilterMode %d", mode); }
  int SetDrawArea(int x1, int y1, int x2, int y2) override {
    return log("SetDrawArea %d %d %d %d", x1, y1, x2, y2);
  }
  unsigned GetColorValue(int r, int g, int b) override {
    // Opaque ARGB: 255, 128, 0 gives 0xFFFF8000. Components must lie in 0 to 255, or their bits
    // run into the neighbouring channel.
    return 0xFF000000u | static_cast<unsigned>(r << 16 | g << 8 | b);
  }
  int DrawText(int x, int y, const char* text, unsigned color, unsigned edge) override {
    return log("DrawText %d %d %s %u %u", x, y, text, color, edge);
  }
  // Measured by the fixed rule, so what fits is the same on every machine.
  int TextWidth(const char* text) override { return fixed_text_width(text); }
  int LoadSound(const char* path, int buffers) override {
    log("LoadSound %s %d", path, buffers);
    return missing_files.count(path) ? INVALID_HANDLE : next_handle++;
  }
  int SetSoundLoadMode(int mode) override { return log("SetSoundLoadMode %d", mode); }
  int PlaySound(int s, int type, int from_start) override {
    // A negative handle is logged but never counts as playing.
    if (s >= 0) playing.insert(s);
    return log("PlaySound %d %d %d", s, type, from_start);
  }
  int StopSound(int s) override {
    playing.erase(s);
    return log("StopSound %d", s);
  }
  int IsSoundPlaying(int s) override { return playing.count(s) ? 1 : 0; }
  int SetSoundVolume(int v, int s) override { return log("SetSoundVolume %d %d", v, s); }
  int SetSoundLoopPoint(int ms, int s) override { return log("SetSoundLoopPoint %d %d", ms, s); }
  int DeleteAllSounds() override { return log("DeleteAllSounds"); }
  int GetTimeMs() override { return now_ms; }
  int WaitMs(int ms) override { return log("WaitMs %d", ms); }
  void SleepMs(int ms) override {
    log("SleepMs %d", ms);
    // Sleeping moves the fake clock, so code that sleeps until a deadline gets there without real
    // delay. WaitMs only logs and leaves the clock alone.
    now_ms += ms;
  }
  int DebugText(const char* text) override { return log("DebugText %s", text); }

 private:
  // Returns 0 so that an override can log and report success in one statement. The format
  // attribute counts the hidden this as argument 1, hence 2 and 3.
  int log(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    char line[512];
    va_list args;
    va_start(args, format);
    // Text beyond 511 characters is cut off, so very long arguments appear shortened in calls.
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    calls.emplace_back(line);
    return 0;
  }
};
