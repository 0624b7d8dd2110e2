// A play frame kept as data: every image the game loaded (file and cell) and every drawing call
// of one frame with its exact arguments, so benchmarks can replay it through a platform or issue
// its sprites raw to SDL.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fakes/recording_platform.h"

enum class Op { Image, ImageF, Rotated, RotatedF, Blend, Brightness, Filter, Area, Text };

struct DrawCall {
  Op op;
  double x, y, scale, angle;
  int a, b, c, d;
  std::string text;
  unsigned color, edge;
};

// What an image handle of the recording stands for: a cell of a file (w == 0: the whole file).
struct RecordedImage {
  std::string path;
  int x = 0, y = 0, w = 0, h = 0;
};

// Hands out its own handles for loads, remembering what each one is, and keeps every drawing
// call of a frame.
class CapturePlatform : public RecordingPlatform {
 public:
  std::vector<DrawCall> frame;
  std::vector<RecordedImage> images;  // indexed by handle - 1

  int LoadImage(const char* path) override;
  int LoadImageCells(const char* path, int total, int across, int down, int w, int h,
                     int* out) override;
  int DrawImage(int x, int y, int image, int t) override;
  int DrawImageF(float x, float y, int image, int t) override;
  int DrawImageRotated(int x, int y, double s, double r, int image, int t, int m) override;
  int DrawImageRotatedF(float x, float y, double s, double r, int image, int t, int m) override;
  int SetBlendMode(int mode, int level) override;
  int SetDrawBrightness(int r, int g, int b) override;
  int SetFilterMode(int mode) override;
  int SetDrawArea(int x1, int y1, int x2, int y2) override;
  int DrawText(int x, int y, const char* text, unsigned color, unsigned edge) override;

  const RecordedImage* image(int handle) const;

 private:
  int keep(DrawCall call);
};

// Records the game's asset loads and then one draw_play_frame() of the state `place` sets up in
// `g`. The platform in `pf` is restored afterwards.
void record_play_frame(CapturePlatform& capture, const std::function<void()>& place);
