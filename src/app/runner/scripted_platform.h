// Wraps the platform the runner plays on (headless, or a real window): input comes from the
// script, started sound effects are noted for the dump, and with rendering off every drawing
// call goes nowhere.
#pragma once

#include <vector>

#include "app/runner/input_script.h"
#include "platform/platform.h"
#include "shared/input.h"

class ScriptedPlatform : public Platform {
 public:
  ScriptedPlatform(Platform* inner, bool render) : inner_(inner), render_(render) {}

  // Input for the coming iteration, from a script or a replay; also forgets the sounds noted in
  // the last one.
  void begin_iteration(HeldKeys keys);
  void begin_iteration(const InputFrame& input);
  // While on, the game's frame pacing does not wait and no sound starts: a replay runs through
  // the pause menu this way without showing it.
  void set_fast_forward(bool on) { fast_forward_ = on; }
  // SoundIds whose effect started since begin_iteration, in order.
  const std::vector<int>& sounds_started() const { return sounds_; }

  int SetWindowIcon(int id) override { return inner_->SetWindowIcon(id); }
  int SetLogOutput(int on) override { return inner_->SetLogOutput(on); }
  int SetWindowTitle(const char* t) override { return inner_->SetWindowTitle(t); }
  int SetWindowResizable(int r, int s) override { return inner_->SetWindowResizable(r, s); }
  int ChangeWindowMode(int w) override { return inner_->ChangeWindowMode(w); }
  int InitLibrary() override { return inner_->InitLibrary(); }
  int EndLibrary() override { return inner_->EndLibrary(); }
  int SetDrawTarget(int t) override { return inner_->SetDrawTarget(t); }
  int ClearScreen() override { return render_ ? inner_->ClearScreen() : 0; }
  int PresentFrame() override { return render_ ? inner_->PresentFrame() : 0; }
  int PumpMessages() override { return inner_->PumpMessages(); }

  int GetAllKeyStates(char* keys) override;
  int GetPadState(int selector) override;
  int StartPadVibration(int pad, int power, int ms) override {
    return inner_->StartPadVibration(pad, power, ms);
  }

  int LoadImage(const char* path) override { return inner_->LoadImage(path); }
  int LoadImageCells(const char* path, int total, int across, int down, int w, int h,
                     int* out) override {
    return inner_->LoadImageCells(path, total, across, down, w, h, out);
  }
  int MakeScreenImage(int w, int h, int alpha) override {
    return inner_->MakeScreenImage(w, h, alpha);
  }
  int CaptureScreen(int x1, int y1, int x2, int y2, int image) override {
    return render_ ? inner_->CaptureScreen(x1, y1, x2, y2, image) : 0;
  }
  int DeleteAllImages() override { return inner_->DeleteAllImages(); }
  // A scripted run loads at once on every platform, so that a script's iteration numbers meet
  // the same scenes in a window as headless.
  int SetAsyncLoading(int) override { return inner_->SetAsyncLoading(0); }
  int SetLoadOnFirstDraw(int on) override { return inner_->SetLoadOnFirstDraw(on); }
  int PendingLoadCount() override { return inner_->PendingLoadCount(); }

  int DrawImage(int x, int y, int image, int t) override {
    return render_ ? inner_->DrawImage(x, y, image, t) : 0;
  }
  int DrawImageF(float x, float y, int image, int t) override {
    return render_ ? inner_->DrawImageF(x, y, image, t) : 0;
  }
  int DrawImageRotated(int x, int y, double scale, double angle, int image, int t,
                       int mirror) override {
    return render_ ? inner_->DrawImageRotated(x, y, scale, angle, image, t, mirror) : 0;
  }
  int DrawImageRotatedF(float x, float y, double scale, double angle, int image, int t,
                        int mirror) override {
    return render_ ? inner_->DrawImageRotatedF(x, y, scale, angle, image, t, mirror) : 0;
  }
  int DrawRect(int x1, int y1, int x2, int y2, unsigned color, int fill) override {
    return render_ ? inner_->DrawRect(x1, y1, x2, y2, color, fill) : 0;
  }
  int SetBlendMode(int mode, int level) override {
    return render_ ? inner_->SetBlendMode(mode, level) : 0;
  }
  int SetDrawBrightness(int r, int g, int b) override {
    return render_ ? inner_->SetDrawBrightness(r, g, b) : 0;
  }
  int SetFilterMode(int mode) override { return render_ ? inner_->SetFilterMode(mode) : 0; }
  bool DrawsAnything() const override { return render_ && inner_->DrawsAnything(); }
  int SetDrawArea(int x1, int y1, int x2, int y2) override {
    return render_ ? inner_->SetDrawArea(x1, y1, x2, y2) : 0;
  }
  unsigned GetColorValue(int r, int g, int b) override { return inner_->GetColorValue(r, g, b); }
  int DrawText(int x, int y, const char* text, unsigned color, unsigned edge) override {
    return render_ ? inner_->DrawText(x, y, text, color, edge) : 0;
  }
  // Without rendering nothing is drawn to fit, and the font is never opened.
  int TextWidth(const char* text) override {
    return render_ ? inner_->TextWidth(text) : fixed_text_width(text);
  }

  int LoadSound(const char* path, int buffers) override { return inner_->LoadSound(path, buffers); }
  int SetSoundLoadMode(int mode) override { return inner_->SetSoundLoadMode(mode); }
  int PlaySound(int sound, int type, int from_start) override;
  int StopSound(int sound) override { return inner_->StopSound(sound); }
  int IsSoundPlaying(int sound) override { return inner_->IsSoundPlaying(sound); }
  int SetSoundVolume(int volume, int sound) override {
    return inner_->SetSoundVolume(volume, sound);
  }
  int SetSoundLoopPoint(int ms, int sound) override { return inner_->SetSoundLoopPoint(ms, sound); }
  int DeleteAllSounds() override { return inner_->DeleteAllSounds(); }

  int GetTimeMs() override { return inner_->GetTimeMs(); }
  int WaitMs(int ms) override { return inner_->WaitMs(ms); }
  void SleepMs(int ms) override {
    if (!fast_forward_) inner_->SleepMs(ms);
  }
  int DebugText(const char* text) override { return render_ ? inner_->DebugText(text) : 0; }

 private:
  Platform* inner_;
  bool render_;
  InputFrame input_{};
  bool fast_forward_ = false;
  std::vector<int> sounds_;
};
