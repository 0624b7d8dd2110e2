// Places rectangles on a page of fixed size along its skyline: the outline of what is placed so
// far, seen from below. Each rectangle goes where its top edge ends highest up (then leftmost),
// so the gaps shelves leave beside short pictures fill up too. Pictures arrive one by one as they
// finish loading, so the places are chosen as they come.
#pragma once

#include <vector>

class AtlasPacker {
 public:
  AtlasPacker(int width, int height);

  // The top-left corner for a w x h rectangle; false when the page has no room for it.
  bool place(int w, int h, int& x, int& y);

 private:
  // A stretch of the skyline: from x, `width` wide, taken down to `bottom`.
  struct Segment {
    int x, width, bottom;
  };
  int width_, height_;
  std::vector<Segment> skyline_;  // left to right, covering the whole width
};
