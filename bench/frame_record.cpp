/*
 * Turns drawing into data: loads append to `images`, drawing calls append to `frame`, and nothing
 * is rendered. State changes such as blend and clip area share the list with the sprites, so a
 * replay has to walk it in order for each sprite to get its state.
 */
#include "frame_record.h"

#include "record/game.h"
#include "render/render.h"
#include "shared/assets.h"

int CapturePlatform::LoadImage(const char* path) {
  images.push_back(RecordedImage{path, 0, 0, 0, 0});
  // The size after the push is the handle, so the first image gets 1 and 0 stays invalid.
  return static_cast<int>(images.size());
}

int CapturePlatform::LoadImageCells(const char* path, int total, int across, int, int w, int h,
                                    int* out) {
  // Cells run row by row: with across 3 and 32 x 32 cells, i = 4 lies at (32, 32).
  for (int i = 0; i < total; ++i) {
    images.push_back(RecordedImage{path, (i % across) * w, (i / across) * h, w, h});
    out[i] = static_cast<int>(images.size());
  }
  return 0;
}

const RecordedImage* CapturePlatform::image(int handle) const {
  if (handle < 1 || handle > static_cast<int>(images.size())) return nullptr;
  // The pointer goes stale once a later load makes the vector grow.
  return &images[static_cast<size_t>(handle - 1)];
}

int CapturePlatform::DrawImage(int x, int y, int image, int t) {
  return keep({Op::Image, double(x), double(y), 0, 0, image, t, 0, 0, {}, 0, 0});
}
int CapturePlatform::DrawImageF(float x, float y, int image, int t) {
  return keep({Op::ImageF, x, y, 0, 0, image, t, 0, 0, {}, 0, 0});
}
int CapturePlatform::DrawImageRotated(int x, int y, double s, double r, int image, int t, int m) {
  return keep({Op::Rotated, double(x), double(y), s, r, image, t, m, 0, {}, 0, 0});
}
int CapturePlatform::DrawImageRotatedF(float x, float y, double s, double r, int image, int t,
                                       int m) {
  return keep({Op::RotatedF, x, y, s, r, image, t, m, 0, {}, 0, 0});
}
int CapturePlatform::SetBlendMode(int mode, int level) {
  // Calls without a position reuse the integer slots: here a is the mode and b the level.
  return keep({Op::Blend, 0, 0, 0, 0, mode, level, 0, 0, {}, 0, 0});
}
int CapturePlatform::SetDrawBrightness(int r, int g, int b) {
  return keep({Op::Brightness, 0, 0, 0, 0, r, g, b, 0, {}, 0, 0});
}
int CapturePlatform::SetFilterMode(int mode) {
  return keep({Op::Filter, 0, 0, 0, 0, mode, 0, 0, 0, {}, 0, 0});
}
int CapturePlatform::SetDrawArea(int x1, int y1, int x2, int y2) {
  return keep({Op::Area, 0, 0, 0, 0, x1, y1, x2, y2, {}, 0, 0});
}
int CapturePlatform::DrawText(int x, int y, const char* text, unsigned color, unsigned edge) {
  return keep({Op::Text, double(x), double(y), 0, 0, 0, 0, 0, 0, text, color, edge});
}

int CapturePlatform::keep(DrawCall call) {
  frame.push_back(std::move(call));
  return 0;
}

void record_play_frame(CapturePlatform& capture, const std::function<void()>& place) {
  Platform* const previous = pf;
  pf = &capture;
  assets_invalidate();
  queue_all_assets();
  place();
  // Drops calls made during setup but keeps `images`, which the frame's handles index.
  capture.frame.clear();
  draw_play_frame();
  pf = previous;
}
