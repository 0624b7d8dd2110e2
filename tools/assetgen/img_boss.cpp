// The boss: a crowned, winged guardian with a burning core; and the strips of its HP gauge.
#include <cmath>

#include "art.h"
#include "image_families.h"

namespace assetgen {

namespace {

// The figure's offsets are fixed pixel distances, so a new size here moves its centre but does not
// scale it.
constexpr int BOSS = 128;

void boss_figure(Image& img) {
  Vec2 c = {BOSS / 2.0, BOSS / 2.0 + 2};
  // Halo behind everything.
  Image halo(BOSS, BOSS);
  // The halo centres on (64, 60), the same point as the core. Its longest ray ends 58 above that
  // with its round cap, 2 pixels below the top edge.
  fill(halo, ring(c + Vec2{0, -6}, 44, 1.6), solid(hex(0xffd070, 0.85f)));
  for (int k = 0; k < 24; ++k) {
    Vec2 d = rotate({0, -1}, k * TAU / 24);
    double inner = k % 2 ? 46 : 47, outer = k % 2 ? 51 : 57;
    fill(halo, capsule(c + Vec2{0, -6} + d * inner, c + Vec2{0, -6} + d * outer, k % 2 ? 0.6 : 1.0),
         solid(hex(0xffd890, 0.8f)));
  }
  // Painting runs from back to front: each glow goes down before the sharp shape it surrounds, and
  // later parts cover earlier ones.
  add_glow(img, halo, 3, 0.9f);
  composite(img, halo, 0, 0);

  // Wings: three blades each side, mirrored.
  Sdf wing_r = unite(unite(polygon({{8, -10}, {60, -40}, {48, -22}, {14, 2}}),
                           polygon({{10, 0}, {62, -8}, {50, 4}, {12, 10}})),
                     polygon({{10, 8}, {54, 24}, {42, 30}, {10, 16}}));
  // The blades are given around the origin; sampling at p - c moves them to the boss. The inner
  // lambda copies s and c because it outlives this call.
  auto shifted = [&](Sdf s) { return [=](Vec2 p) { return s(p - c); }; };
  // Only the right wing has points of its own; the left is its reflection about the column c.x.
  Sdf wings = unite(shifted(wing_r), mirrored_x(shifted(wing_r), c.x));
  // A flat, one-colour silhouette gives an even glow. Only its blurred copy reaches img.
  Image sil(BOSS, BOSS);
  fill(sil, wings, solid(hex(0xb050ff)));
  add_glow(img, sil, 4, 0.8f);
  fill(img, wings, [&](Vec2 p) {
    // 62 is the furthest wing point from the centre line, so t runs from 0 at the body to 1 at the
    // tip on both sides.
    double t = std::clamp(std::fabs(p.x - c.x) / 62.0, 0.0, 1.0);
    return gradient_at({{0, hex(0x3a1870)}, {0.6, hex(0x8a40d0)}, {1, hex(0xf0c8ff)}}, t);
  });
  fill(img, outline(wings, 0.6), solid(hex(0xffe0a0, 0.9f)));

  // Body: a tall armoured torso with a pointed skirt.
  Sdf body = polygon({{c.x, c.y - 30},
                      {c.x + 11, c.y - 18},
                      {c.x + 14, c.y + 4},
                      {c.x + 9, c.y + 30},
                      {c.x, c.y + 48},
                      {c.x - 9, c.y + 30},
                      {c.x - 14, c.y + 4},
                      {c.x - 11, c.y - 18}});
  // Both ends share y = 0, so the shade changes only from left to right, across the body's full
  // width of 28.
  fill(img, body, linear({c.x - 14, 0}, hex(0xe8e4ff), {c.x + 14, 0}, hex(0x403a78)));
  fill(img, outline(body, 0.7), solid(hex(0xffd070)));
  fill(img, capsule({c.x, c.y + 10}, {c.x, c.y + 40}, 0.8), solid(hex(0xffd070, 0.8f)));
  // Crown.
  Sdf crown = polygon({{c.x - 10, c.y - 28},
                       {c.x - 13, c.y - 44},
                       {c.x - 5, c.y - 34},
                       {c.x, c.y - 50},
                       {c.x + 5, c.y - 34},
                       {c.x + 13, c.y - 44},
                       {c.x + 10, c.y - 28}});
  fill(img, crown, linear({0, c.y - 50}, hex(0xfff0b0), {0, c.y - 28}, hex(0xc08020)));
  fill(img, outline(crown, 0.5), solid(hex(0x4a2a08, 0.8f)));
  // The burning core.
  Vec2 core = c + Vec2{0, -6};
  // The light goes first, so the disc covers its middle and only the spill around radius 7.5
  // remains.
  light(img, core, 12, hex(0xff3070, 0.8f));
  fill(img, circle(core, 7.5),
       radial(
           core, 7.5,
           {{0, hex(0xffffff)}, {0.35, hex(0xffa0c0)}, {0.8, hex(0xff2060)}, {1, hex(0x801040)}}));
  fill(img, ring(core, 7.5, 0.6), solid(hex(0xffd070)));
}

void gauge_strip(AssetSink& out, const char* path, Rgba top, Rgba mid, Rgba bottom) {
  // Two pixels wide and drawn one pixel apart, the copies overlap into a seamless bar.
  Image img(2, 6);
  for (int y = 0; y < img.h; ++y) {
    // Rows are sampled at their middles: y = 0 gives 0.08 and y = 2 gives 0.42, just past the mid
    // colour at 0.35.
    Rgba c = gradient_at({{0, top}, {0.35, mid}, {1, bottom}}, (y + 0.5) / img.h);
    for (int x = 0; x < img.w; ++x) img.at(x, y) = c;
  }
  out.image(path, img, Channels::Rgb);
}

}  // namespace

void make_boss(AssetSink& out) {
  // The canvas starts transparent and is saved with alpha, unlike the solid gauge strips.
  Image img(BOSS, BOSS);
  boss_figure(img);
  out.image("img/boss/boss0.png", img, Channels::Rgba);
  gauge_strip(out, "img/boss/hp.png", hex(0xffd0e0), hex(0xff4080), hex(0x801040));
  gauge_strip(out, "img/boss/hp_boss.png", hex(0xe0fff8), hex(0x30e0ff), hex(0x1050a0));
}

}  // namespace assetgen
