/*
 * Picks the picture's size first, by whole multiple or by the tighter side, then halves the
 * leftover space to centre it.
 */
#include "platform/picture_rect.h"

#include <algorithm>

#include "platform/platform.h"

int largest_picture_scale(int w, int h) {
  return std::max(1, std::min(w / SCREEN_W, h / SCREEN_H));
}

PictureRect picture_rect(int out_w, int out_h, bool sharp) {
  if (out_w <= 0 || out_h <= 0) return PictureRect{0, 0, 0, 0};
  int w = 0, h = 0;
  if (sharp && out_w >= SCREEN_W && out_h >= SCREEN_H) {
    // 1920 x 1080 allows 3 across but 2 down, so the picture is 1280 x 960 at (320, 60).
    const int scale = largest_picture_scale(out_w, out_h);
    w = SCREEN_W * scale;
    h = SCREEN_H * scale;
  } else if (static_cast<long long>(out_w) * SCREEN_H >= static_cast<long long>(out_h) * SCREEN_W) {
    // Wider than 4:3: full height, bars left and right (rounded to the nearest pixel).
    h = out_h;
    // Adding half the divisor rounds to nearest: 1000 x 500 gives 667, not 666.
    w = static_cast<int>((static_cast<long long>(out_h) * SCREEN_W * 2 + SCREEN_H) /
                         (2 * SCREEN_H));
  } else {
    w = out_w;
    h = static_cast<int>((static_cast<long long>(out_w) * SCREEN_H * 2 + SCREEN_W) /
                         (2 * SCREEN_W));
  }
  return PictureRect{(out_w - w) / 2, (out_h - h) / 2, w, h};
}
