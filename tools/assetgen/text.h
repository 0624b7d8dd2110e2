// Text drawn with the Japanese-capable system font (found through fontconfig), as the game's
// own text is.
#pragma once

#include <string>

#include "image.h"
#include "raster.h"

namespace assetgen {

struct TextStyle {
  int size = 24;                // pixel height of the em
  float embolden = 0;           // extra stroke weight in pixels
  Rgba top = rgb(1, 1, 1);      // fill colour at the top of the glyphs
  Rgba bottom = rgb(1, 1, 1);   // fill colour at the bottom (a vertical gradient)
  Rgba edge = rgb(0, 0, 0, 0);  // outline colour (transparent: no outline)
  float edge_width = 0;
  Rgba glow = rgb(0, 0, 0, 0);  // soft glow colour (transparent: none)
  float glow_sigma = 3;
  float tracking = 0;  // extra space between letters in pixels
};

// Opens the font once; false when no usable font is found.
bool text_init();
// Width in pixels of the text at this style.
int text_width(const std::string& utf8, const TextStyle& style);
// Draws the text with the left end of its baseline at (x, baseline). Returns the box of its
// inked pixels, outline included and soft glow left out: the area the words take.
Box draw_text(Image& img, const std::string& utf8, double x, double baseline,
              const TextStyle& style);
// Draws the text centred horizontally on cx.
Box draw_text_centred(Image& img, const std::string& utf8, double cx, double baseline,
                      const TextStyle& style);

}  // namespace assetgen
