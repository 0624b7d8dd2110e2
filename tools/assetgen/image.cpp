/*
 * Pixel work on premultiplied float images: blending, compositing, blurring, cropping and
 * shrinking. composite sends each pixel through scale and blend, and add_glow chains blur, scale
 * and composite. Premultiplied colour is what lets one factor on all four channels act as opacity,
 * and lets blur and downsample average pixels without transparent ones staining the edges.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Rgba with_alpha(Rgba c, float a) {
  // A fully transparent pixel has no colour left to recover, and dividing by its alpha would fail.
  if (c.a <= 0) return {0, 0, 0, 0};
  float k = a / c.a;
  return {c.r * k, c.g * k, c.b * k, a};
}

void blend(Rgba& d, Rgba s, Blend mode) {
  switch (mode) {
    case Blend::Over: {
      float k = 1.0f - s.a;
      d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
      break;
    }
    case Blend::Add:
      // Colour may pass 1 so that overlapping lights keep adding up; only alpha is capped.
      d.r += s.r;
      d.g += s.g;
      d.b += s.b;
      d.a = std::min(1.0f, d.a + s.a);
      break;
    case Blend::Replace:
      d = s;
      break;
  }
}

void composite(Image& dst, const Image& src, int x, int y, Blend mode, float opacity) {
  for (int sy = 0; sy < src.h; ++sy) {
    int dy = y + sy;
    // Rows and columns outside dst are skipped, so x and y may be negative.
    if (dy < 0 || dy >= dst.h) continue;
    for (int sx = 0; sx < src.w; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= dst.w) continue;
      blend(dst.at(dx, dy), scale(src.at(sx, sy), opacity), mode);
    }
  }
}

namespace {

std::vector<float> gaussian_kernel(float sigma) {
  // Three sigmas each side hold nearly all of the curve: sigma 3.5 gives radius 11 and 23 weights,
  // then scaled to sum to 1.
  int radius = std::max(1, int(std::ceil(sigma * 3)));
  std::vector<float> k(2 * radius + 1);
  float sum = 0;
  for (int i = -radius; i <= radius; ++i) {
    k[i + radius] = std::exp(-(i * i) / (2 * sigma * sigma));
    sum += k[i + radius];
  }
  for (float& v : k) v /= sum;
  return k;
}

}  // namespace

Image blur(const Image& src, float sigma) {
  // A sigma of 0 would divide by zero in the kernel.
  if (sigma <= 0) return src;
  std::vector<float> k = gaussian_kernel(sigma);
  int r = int(k.size() / 2);
  Image tmp(src.w, src.h), out(src.w, src.h);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      Rgba acc;
      for (int i = -r; i <= r; ++i) {
        int sx = x + i;
        // Samples outside count as transparent and the weights are not rescaled, so the result
        // fades towards the border.
        if (sx < 0 || sx >= src.w) continue;
        const Rgba& p = src.at(sx, y);
        float w = k[i + r];
        acc = {acc.r + p.r * w, acc.g + p.g * w, acc.b + p.b * w, acc.a + p.a * w};
      }
      tmp.at(x, y) = acc;
    }
  // The second pass must read tmp, not src: rows first, then columns, gives the full
  // two-dimensional blur at far less cost.
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      Rgba acc;
      for (int i = -r; i <= r; ++i) {
        int sy = y + i;
        if (sy < 0 || sy >= src.h) continue;
        const Rgba& p = tmp.at(x, sy);
        float w = k[i + r];
        acc = {acc.r + p.r * w, acc.g + p.g * w, acc.b + p.b * w, acc.a + p.a * w};
      }
      out.at(x, y) = acc;
    }
  return out;
}

Image tinted(const Image& src, Rgba tint) {
  Image out = src;
  for (Rgba& p : out.px) {
    // The glow takes the tint's hue and the source's coverage.
    p = {tint.r * p.a, tint.g * p.a, tint.b * p.a, tint.a * p.a};
  }
  return out;
}

void add_glow(Image& dst, const Image& src, float sigma, float strength, int x, int y) {
  Image g = blur(src, sigma);
  // A strength above 1 can lift alpha past 1, so it is capped before compositing; otherwise the 1
  // - s.a in Over would go negative and subtract from dst.
  for (Rgba& p : g.px) p = scale(p, strength);
  // Over, so the glow also raises alpha around a sprite on a transparent canvas.
  for (Rgba& p : g.px) p.a = std::min(1.0f, p.a);
  composite(dst, g, x, y, Blend::Over);
}

Image crop(const Image& src, int x, int y, int w, int h) {
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      int sx = x + i, sy = y + j;
      // Parts of the rectangle outside src stay transparent.
      if (sx >= 0 && sy >= 0 && sx < src.w && sy < src.h) out.at(i, j) = src.at(sx, sy);
    }
  return out;
}

Image downsample(const Image& src, int f) {
  // Leftover pixels are dropped: a width of 10 with f = 4 gives 2 columns and ignores the last
  // two.
  Image out(src.w / f, src.h / f);
  float inv = 1.0f / (f * f);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      Rgba acc;
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) {
          const Rgba& p = src.at(x * f + i, y * f + j);
          acc = {acc.r + p.r, acc.g + p.g, acc.b + p.b, acc.a + p.a};
        }
      out.at(x, y) = scale(acc, inv);
    }
  return out;
}

}  // namespace assetgen
