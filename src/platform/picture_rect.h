// Where the 640 x 480 picture sits in a window or screen of any size: kept 4:3, centred, the
// rest left to black bars. Plain arithmetic, so it is tested without a window.
#pragma once

struct PictureRect {
  int x, y, w, h;
  bool operator==(const PictureRect& o) const {
    return x == o.x && y == o.y && w == o.w && h == o.h;
  }
};

// The picture in an output of out_w x out_h pixels. Smooth: as large as fits. Sharp: the largest
// whole multiple of 640 x 480 that fits (shown with nearest sampling); an output smaller than
// 640 x 480 has no whole multiple, and gets the smooth fit instead. An empty output gives an
// empty rectangle.
PictureRect picture_rect(int out_w, int out_h, bool sharp);

// The largest whole multiple of 640 x 480 that fits in w x h; at least 1.
int largest_picture_scale(int w, int h);
