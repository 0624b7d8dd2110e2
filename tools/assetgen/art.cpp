/*
 * Shared drawing helpers that the picture makers build on: colours, the sky, glints, panels and
 * text labels. night_sky layers TileNoise lattices through fbm to colour each pixel, then scatters
 * stars over the result with light and glint. The other helpers draw into an Image the caller
 * owns, except label, which makes its own canvas and returns it with the boxes its text takes.
 * Random values come from Rng objects seeded from the seed passed in.
 */
#include "art.h"

#include <algorithm>
#include <cmath>

#include "rng.h"
#include "shared/assets.h"

namespace assetgen {

// The prefix is cut by length and not compared, so a path given for Japanese must begin with
// PICTURE_FOLDER; one shorter than the folder name makes substr throw.
std::string picture_path(const std::string& path, Language language) {
  if (language != Language::JAPANESE) return path;
  const std::string folder = PICTURE_FOLDER;
  return JAPANESE_PICTURE_FOLDER + path.substr(folder.size());
}

Rgba hue_color(double hue, float a) {
  // Subtracting the floor wraps the hue, so -0.25 and 1.75 both act as 0.75. A hue of 1/3 gives h
  // = 2, where red and blue clamp to 0 and green to 1.
  double h = (hue - std::floor(hue)) * 6.0;
  double r = std::clamp(std::fabs(h - 3.0) - 1.0, 0.0, 1.0);
  double g = std::clamp(2.0 - std::fabs(h - 2.0), 0.0, 1.0);
  double b = std::clamp(2.0 - std::fabs(h - 4.0), 0.0, 1.0);
  return rgb(float(r), float(g), float(b), a);
}

Rgba danger_color(int cls) {
  switch (cls) {
    case 0:
      return hex(0x7fd0ff);  // light: pale blue
    case 1:
      return hex(0xb8f02a);  // medium: green-yellow
    case 2:
      return hex(0xff5218);  // heavy: orange-red
    case 3:
      return hex(0xb040ff);  // fatal: violet
    // Class 4 has no single colour; rim_color handles it before calling here.
    default:
      return hex(0xffffff);
  }
}

namespace {

// Value noise on a lattice that repeats every `period` cells in each direction.
struct TileNoise {
  int px, py;
  std::vector<float> v;
  TileNoise(int period_x, int period_y, unsigned seed) : px(period_x), py(period_y) {
    Rng r(seed);
    v.resize(size_t(px) * py);
    for (float& f : v) f = float(r.uniform());
  }
  float at(double x, double y) const {
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double fx = x - x0, fy = y - y0;
    auto g = [&](int i, int j) {
      // % keeps the sign of its left side, so the period is added and the remainder taken again:
      // with px = 4, i = -1 gives -1, then 3, the last column.
      return v[size_t(((j % py) + py) % py) * px + ((i % px) + px) % px];
    };
    // Smoothstep weights have zero slope at both ends of a cell, which hides the creases plain
    // linear weights would show along lattice lines.
    double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    double a = g(x0, y0) + (g(x0 + 1, y0) - g(x0, y0)) * sx;
    double b = g(x0, y0 + 1) + (g(x0 + 1, y0 + 1) - g(x0, y0 + 1)) * sx;
    return float(a + (b - a) * sy);
  }
};

// Fractal noise over the picture; periodic in y over the picture's height when wrapping.
float fbm(const std::vector<TileNoise>& octaves, double u, double v) {
  // u and v run over 0..1, so each octave is crossed exactly once. Dividing by the summed weights
  // makes the result an average of the octaves; the list must not be empty, or this divides 0 by
  // 0.
  float sum = 0, amp = 0.5f, norm = 0;
  for (const TileNoise& n : octaves) {
    sum += amp * n.at(u * n.px, v * n.py);
    norm += amp;
    amp *= 0.55f;
  }
  return sum / norm;
}

}  // namespace

void night_sky(Image& img, unsigned seed, bool wrap_y, float star_density, float cloud_strength) {
  // The lattice periods are whole numbers over the picture, so the noise tiles exactly.
  std::vector<TileNoise> clouds, tint;
  int base_y = wrap_y ? 3 : 2;
  // Each octave doubles the periods, so clouds run 2, 4, 8, 16, 32 cells across. The offset of 100
  // gives tint lattices seeds apart from those of the clouds.
  for (int o = 0; o < 5; ++o) {
    clouds.emplace_back(2 << o, base_y << o, seed + o);
    tint.emplace_back(1 << o, (base_y - 1) << o, seed + 100 + o);
  }
  Rgba deep = hex(0x070521), mid = hex(0x16104a), violet = hex(0x4a1f7a), teal = hex(0x12506e);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      double u = (x + 0.5) / img.w, v = (y + 0.5) / img.h;
      float c = fbm(clouds, u, v);
      float t = fbm(tint, u, v);
      // Noise of 0.42 or less shows no cloud, and squaring band below thins the edges: at strength
      // 1, c = 0.62 gives 0.52, which mixes in about 23% of the cloud colour.
      float band = std::clamp((c - 0.42f) * 2.6f, 0.0f, 1.0f) * cloud_strength;
      Rgba base = mix(deep, mid, std::clamp(c * 1.2f - 0.1f, 0.0f, 1.0f));
      Rgba cloud = mix(violet, teal, std::clamp((t - 0.35f) * 2.5f, 0.0f, 1.0f));
      Rgba p = mix(base, cloud, band * band * 0.85f);
      p.a = 1;
      img.at(x, y) = p;
    }
  Rng r(seed * 7 + 3);
  // One star per 320 pixels at density 1: a 384 x 576 picture gets 691.
  int stars = int(img.w * img.h / 320 * star_density);
  for (int i = 0; i < stars; ++i) {
    double x = r.range(0, img.w), y = r.range(0, img.h);
    double m = r.uniform();
    // The cube keeps most stars small: m = 0.5 gives about 0.51, while m near 1 approaches 1.65.
    double size = 0.35 + m * m * m * 1.3;
    Rgba col = mix(hex(0xbcd8ff), hex(0xfff1d8), float(r.uniform()));
    float bright = float(0.25 + 0.55 * r.uniform());
    // When wrapping, the same star is also drawn one picture height above and below, so light cut
    // off at the bottom row comes back in at the top. Its random values are drawn before this
    // loop, which keeps the copies identical.
    for (int k = -1; k <= 1; ++k) {
      if (!wrap_y && k != 0) continue;
      Vec2 c = {x, y + k * img.h};
      light(img, c, size, scale(col, bright), Blend::Add);
      if (m > 0.96) glint(img, c, 3 + 5 * m, scale(col, 0.45f));
    }
  }
}

void glint(Image& img, Vec2 c, double size, Rgba color) {
  Box b = {c.x - size - 2, c.y - size - 2, c.x + size + 2, c.y + size + 2};
  // Two thin bars at right angles make the four points; each fades linearly from the centre to
  // nothing at distance size, so size must be above 0.
  for (double a : {0.0, TAU / 4}) {
    Vec2 d = rotate({size, 0}, a);
    fill(
        img, capsule(c - d, c + d, 0.45),
        [=](Vec2 p) {
          double t = length(p - c) / size;
          return scale(color, float(std::max(0.0, 1 - t)));
        },
        Blend::Add, b);
  }
  light(img, c, size * 0.25, color, Blend::Add);
}

void panel(Image& img, Box b, Rgba edge, float opacity) {
  Vec2 c = {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
  Vec2 half = {(b.x1 - b.x0) / 2, (b.y1 - b.y0) / 2};
  // The frame is drawn on the shape shrunk by one pixel, and its glow may reach 10 pixels outside
  // the box, so leave room around a panel.
  Sdf shape = rounded_box(c, half, 8);
  fill(img, shape, linear({0, b.y0}, hex(0x1a1448, opacity), {0, b.y1}, hex(0x0a0822, opacity)));
  fill(img, outline(grow(shape, -1), 0.7), solid(edge));
  glow(img, outline(grow(shape, -1), 0.5), scale(edge, 0.25f), 3, Blend::Add,
       {b.x0 - 10, b.y0 - 10, b.x1 + 10, b.y1 + 10});
}

TextStyle label_style(int size) {
  TextStyle s;
  // The other measures scale with the size, except that the edge stays at least 1.5 wide, which
  // applies below size 21.
  s.size = size;
  s.embolden = size / 16.0f;
  s.top = hex(0xffffff);
  s.bottom = hex(0xa8c8ff);
  s.edge = hex(0x120a3a, 0.9f);
  s.edge_width = std::max(1.5f, size / 14.0f);
  s.glow = hex(0x5a8cff, 0.8f);
  s.glow_sigma = size / 8.0f;
  s.tracking = size / 24.0f;
  return s;
}

Label label(int w, int h, const std::string& text, int size, int pad_x, const std::string& caption,
            int caption_x) {
  Label out{Image(w, h), {}, {}};
  // The baseline sits 0.36 of the size below the middle, so the letters look centred: h = 40 and
  // size 24 give 28.64. The caption shares it, and without a caption its box keeps its default
  // value.
  double baseline = h / 2.0 + size * 0.36;
  out.words = draw_text(out.img, text, pad_x, baseline, label_style(size));
  if (!caption.empty()) {
    TextStyle s = label_style(size / 2);
    s.glow.a = 0;
    s.top = s.bottom = hex(0xc8d4ff, 0.9f);
    out.caption = draw_text(out.img, caption, caption_x, baseline, s);
  }
  return out;
}

}  // namespace assetgen
