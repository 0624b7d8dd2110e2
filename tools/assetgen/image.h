// In-memory pictures: premultiplied floating-point RGBA, composited in float and quantised
// only when written, so gradients and glows stay smooth.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied by a
};

// A straight (non-premultiplied) colour from components 0..1.
inline Rgba rgb(float r, float g, float b, float a = 1.0f) {
  return {r * a, g * a, b * a, a};
}
// A straight colour from 0xRRGGBB.
inline Rgba hex(uint32_t rgb24, float a = 1.0f) {
  return rgb(((rgb24 >> 16) & 255) / 255.0f, ((rgb24 >> 8) & 255) / 255.0f, (rgb24 & 255) / 255.0f,
             a);
}
inline Rgba scale(Rgba c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a * k};
}
// Linear mix of two premultiplied colours.
inline Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
// Same colour, new opacity (the colour is kept, the premultiplication redone).
Rgba with_alpha(Rgba c, float a);

enum class Blend { Over, Add, Replace };

void blend(Rgba& dst, Rgba src, Blend mode);

struct Image {
  int w = 0, h = 0;
  std::vector<Rgba> px;
  Image() = default;
  Image(int width, int height, Rgba fill = {})
      : w(width), h(height), px(std::size_t(width) * height, fill) {}
  Rgba& at(int x, int y) { return px[std::size_t(y) * w + x]; }
  const Rgba& at(int x, int y) const { return px[std::size_t(y) * w + x]; }
};

// Draws src onto dst with its top-left corner at (x, y), scaled by opacity.
void composite(Image& dst, const Image& src, int x, int y, Blend mode = Blend::Over,
               float opacity = 1.0f);
// Separable Gaussian blur with the given standard deviation in pixels.
Image blur(const Image& src, float sigma);
// Every pixel's colour multiplied by k (alpha kept), for tinting glow layers.
Image tinted(const Image& src, Rgba tint);
// A soft glow: src blurred, tinted, and added under or over dst.
void add_glow(Image& dst, const Image& src, float sigma, float strength, int x = 0, int y = 0);
// Copies a rectangle out of an image.
Image crop(const Image& src, int x, int y, int w, int h);
// Box-filter downscale by an integer factor (used to supersample whole drawings).
Image downsample(const Image& src, int factor);

}  // namespace assetgen
