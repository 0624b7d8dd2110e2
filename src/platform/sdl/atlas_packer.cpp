#include "platform/sdl/atlas_packer.h"

namespace {
// A rectangle may sit on a shelf up to this much taller than itself (as a fraction).
constexpr int SLACK_PERCENT = 30;
}  // namespace

bool AtlasPacker::place(int w, int h, int& x, int& y) {
  if (w <= 0 || h <= 0 || w > width_ || h > height_) return false;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < h || shelf.height * 100 > h * (100 + SLACK_PERCENT)) continue;
    if (width_ - shelf.used < w) continue;
    if (best == nullptr || shelf.height < best->height) best = &shelf;
  }
  if (best == nullptr) {
    if (height_ - next_y_ < h) return false;
    shelves_.push_back(Shelf{next_y_, h, 0});
    next_y_ += h;
    best = &shelves_.back();
  }
  x = best->used;
  y = best->y;
  best->used += w;
  return true;
}
