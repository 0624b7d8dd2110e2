// Places rectangles on a page of fixed size in shelves (rows), each rectangle on the lowest
// shelf that is tall enough without wasting much height, or on a new shelf. Pictures arrive one
// by one as they finish loading, so the places are chosen as they come.
#pragma once

#include <vector>

class AtlasPacker {
 public:
  AtlasPacker(int width, int height) : width_(width), height_(height) {}

  // The top-left corner for a w x h rectangle; false when the page has no room for it.
  bool place(int w, int h, int& x, int& y);

 private:
  struct Shelf {
    int y, height, used;
  };
  int width_, height_;
  int next_y_ = 0;
  std::vector<Shelf> shelves_;
};
