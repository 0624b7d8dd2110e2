#include "platform/sdl/atlas_packer.h"

#include <algorithm>

AtlasPacker::AtlasPacker(int width, int height)
    : width_(width), height_(height), skyline_{Segment{0, width, 0}} {}

bool AtlasPacker::place(int w, int h, int& x, int& y) {
  if (w <= 0 || h <= 0 || w > width_ || h > height_) return false;
  size_t best = skyline_.size();
  int best_y = 0;
  for (size_t i = 0; i < skyline_.size() && skyline_[i].x + w <= width_; ++i) {
    // The rectangle's left edge on this segment: it rests on the lowest point of those it spans.
    int top = 0;
    for (size_t j = i; j < skyline_.size() && skyline_[j].x < skyline_[i].x + w; ++j)
      top = std::max(top, skyline_[j].bottom);
    if (top + h > height_) continue;
    if (best == skyline_.size() || top < best_y) {
      best = i;
      best_y = top;
    }
  }
  if (best == skyline_.size()) return false;
  x = skyline_[best].x;
  y = best_y;
  // The segments under the rectangle give way to one at its bottom edge; one reaching past its
  // right edge keeps the rest.
  const int right = x + w;
  size_t end = best;
  while (end < skyline_.size() && skyline_[end].x + skyline_[end].width <= right) ++end;
  if (end < skyline_.size() && skyline_[end].x < right) {
    skyline_[end].width -= right - skyline_[end].x;
    skyline_[end].x = right;
  }
  skyline_.erase(skyline_.begin() + static_cast<long>(best),
                 skyline_.begin() + static_cast<long>(end));
  skyline_.insert(skyline_.begin() + static_cast<long>(best), Segment{x, w, y + h});
  // Neighbours at the same depth become one, so the skyline stays short.
  for (size_t i = 1; i < skyline_.size();) {
    if (skyline_[i - 1].bottom == skyline_[i].bottom) {
      skyline_[i - 1].width += skyline_[i].width;
      skyline_.erase(skyline_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  return true;
}
