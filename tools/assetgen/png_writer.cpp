/*
 * Converts a float picture to 8-bit rows and streams them to libpng. One row buffer is reused for
 * the whole picture, filled pixel by pixel and then handed over. Failures inside libpng come back
 * through the setjmp point, so setup and row writing share one cleanup path.
 */
#include "png_writer.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace assetgen {

namespace {

// A 4 x 4 ordered dither keeps the deep-sky gradients free of bands.
constexpr float BAYER4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The dither, between 1/32 and 31/32, takes the place of the usual 0.5 for rounding. A value of
// 0.5 scales to 127.5 and becomes 127 or 128 depending on the pixel's place in the 4 x 4 tile,
// while exact 0 and 1 stay 0 and 255.
uint8_t quantise(float v, float dither) {
  float q = std::floor(std::clamp(v, 0.0f, 1.0f) * 255.0f + dither);
  return uint8_t(std::clamp(q, 0.0f, 255.0f));
}

}  // namespace

bool write_png(const std::string& path, const Image& img, Channels channels) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  int n = channels == Channels::Rgba ? 4 : 3;
  png_set_IHDR(png, info, img.w, img.h, 8, n == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 6);
  png_write_info(png, info);
  std::vector<uint8_t> row(size_t(img.w) * n);
  for (int y = 0; y < img.h; ++y) {
    for (int x = 0; x < img.w; ++x) {
      Rgba p = img.at(x, y);
      float d = (BAYER4[y & 3][x & 3] + 0.5f) / 16.0f;
      float a = std::clamp(p.a, 0.0f, 1.0f);
      float r = p.r, g = p.g, b = p.b;
      if (n == 4) {
        // PNG stores colour not multiplied by alpha, so 0.25 at alpha 0.5 is written as 0.5. The
        // test avoids dividing by zero.
        if (a > 0) {
          r /= a;
          g /= a;
          b /= a;
        }
      } else {
        // Opaque pictures are composited on black.
        a = 1;
      }
      uint8_t* o = &row[size_t(x) * n];
      o[0] = quantise(r, d);
      o[1] = quantise(g, d);
      o[2] = quantise(b, d);
      if (n == 4) o[3] = quantise(a, d);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered bytes, so a full disk may show up only here.
  return std::fclose(f) == 0;
}

}  // namespace assetgen
