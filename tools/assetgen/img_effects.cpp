// Effects drawn additively (black is invisible): the spark burst, the boss explosion, and
// the bomb picture (alpha blended, spread from the ship to cover the field).
#include <algorithm>
#include <cmath>

#include "art.h"
#include "image_families.h"
#include "rng.h"

namespace assetgen {

namespace {

// One frame of a burst: a hot centre, a ring and rays, all shrinking in brightness with t.
void burst_frame(Image& img, Vec2 c, double size, double t, unsigned seed, Rgba hot, Rgba warm) {
  Rng r(seed);
  double fade = 1.0 - 0.8 * t;
  light(img, c, size * (0.18 + 0.1 * t), scale(hot, float(fade)));
  light(img, c, size * (0.32 + 0.2 * t), scale(warm, float(0.6 * fade)));
  double ring_r = size * (0.15 + 0.6 * t);
  Box box = {0, 0, double(img.w), double(img.h)};
  Sdf ring_shape = ring(c, ring_r, 0.6 + size * 0.02 * (1 - t));
  glow(img, ring_shape, scale(warm, float(0.5 * fade)), size * 0.04, Blend::Add, box);
  fill(img, ring_shape, solid(scale(hot, float(0.7 * fade))), Blend::Add, box);
  int rays = 14;
  for (int k = 0; k < rays; ++k) {
    double a = k * TAU / rays + r.range(-0.2, 0.2);
    double len = size * r.range(0.25, 0.48) * (0.6 + 0.4 * t);
    double start = size * 0.1 + ring_r * 0.5;
    Vec2 d = rotate({1, 0}, a);
    Vec2 p0 = c + d * start, p1 = c + d * (start + len);
    fill(img, capsule(p0, p1, size * 0.012 + 0.5),
         linear(p0, scale(hot, float(fade)), p1, scale(warm, 0.0f)), Blend::Add, box);
  }
  // Embers flying out.
  for (int k = 0; k < 10; ++k) {
    Vec2 d = rotate({1, 0}, r.range(0, TAU));
    double dist = size * (0.12 + 0.32 * t) * r.range(0.6, 1.0);
    light(img, c + d * dist, size * 0.018 + 0.6, scale(hot, float(fade)));
  }
}

// Additive pictures carry their light in the colour; alpha follows the brightness so the
// picture also reads correctly if drawn with alpha.
void alpha_from_light(Image& img) {
  for (Rgba& p : img.px) {
    float m = std::max(p.r, std::max(p.g, p.b));
    if (m > 1) p = scale(p, 1 / m);
    p.a = std::min(1.0f, m);
  }
}

// Light reaching the edge of a cell would show the cell's square outline when drawn
// additively, so every cell fades out toward its inscribed circle.
void fade_to_edge(Image& cell) {
  double cx = cell.w / 2.0, cy = cell.h / 2.0, r = std::min(cx, cy) - 1;
  for (int y = 0; y < cell.h; ++y)
    for (int x = 0; x < cell.w; ++x) {
      double d = length(Vec2{x + 0.5 - cx, y + 0.5 - cy});
      double k = std::clamp((r - d) / (r * 0.25), 0.0, 1.0);
      cell.at(x, y) = scale(cell.at(x, y), float(k * k * (3 - 2 * k)));
    }
}

Image sparks() {
  constexpr int CELL = 96, FRAMES = 8;
  Image img(CELL * FRAMES, CELL);
  for (int f = 0; f < FRAMES; ++f) {
    Image cell(CELL, CELL);
    burst_frame(cell, {48, 48}, 90, f / double(FRAMES - 1), 500 + f, hex(0xfff4d0), hex(0xff9030));
    fade_to_edge(cell);
    composite(img, cell, f * CELL, 0, Blend::Add);
  }
  alpha_from_light(img);
  return img;
}

Image explosion() {
  constexpr int CELL = 192, ACROSS = 10, FRAMES = 20;
  Image img(CELL * ACROSS, CELL * 2);
  for (int f = 0; f < FRAMES; ++f) {
    Image cell(CELL, CELL);
    double t = f / double(FRAMES - 1);
    Rgba hot = mix(hex(0xffffff), hex(0xffe0ff), float(t));
    Rgba warm = mix(hex(0xff70c0), hex(0x8050ff), float(t));
    burst_frame(cell, {96, 96}, 180, t, 900 + f, hot, warm);
    // A second, slower shock ring in violet.
    double r2 = 20 + 70 * std::sqrt(t);
    glow(cell, ring({96, 96}, r2, 1.5), hex(0xb080ff, float(0.6 * (1 - t))), 5, Blend::Add);
    fade_to_edge(cell);
    composite(img, cell, (f % ACROSS) * CELL, (f / ACROSS) * CELL, Blend::Add);
  }
  alpha_from_light(img);
  return img;
}

Image bomb() {
  constexpr int S = 160;
  Image img(S, S);
  Vec2 c = {S / 2.0, S / 2.0};
  // A translucent sphere of light with a rainbow rim and a sigil, mostly see-through so the
  // field stays readable as it spreads.
  fill(img, circle(c, 76), [&](Vec2 p) {
    double t = length(p - c) / 76;
    double hue = std::atan2(p.y - c.y, p.x - c.x) / TAU + 0.5;
    Rgba rim = mix(hue_color(hue), hex(0xffffff), 0.45f);
    return gradient_at({{0, hex(0xffffff, 0.55f)},
                        {0.45, hex(0xe0d8ff, 0.22f)},
                        {0.8, with_alpha(rim, 0.28f)},
                        {0.93, with_alpha(rim, 0.6f)},
                        {1, with_alpha(rim, 0.0f)}},
                       t);
  });
  fill(img, ring(c, 58, 0.9), solid(hex(0xffffff, 0.45f)));
  std::vector<Vec2> star;
  for (int k = 0; k < 5; ++k) star.push_back(c + rotate({0, -56}, k * 2 * TAU / 5));
  fill(img, outline(polygon(star), 0.8), solid(hex(0xffffff, 0.35f)));
  return img;
}

}  // namespace

void make_effects(AssetSink& out) {
  out.image("img/effect/hit_effect.png", sparks(), Channels::Rgba);
  out.image("img/effect/hit_effect1.png", explosion(), Channels::Rgba);
  out.image("img/effect/bom0.png", bomb(), Channels::Rgba);
}

}  // namespace assetgen
