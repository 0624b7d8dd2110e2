// The player's ship (idle and banking cells), its shot and the slow-mode hit mark.
#include <cmath>

#include "art.h"
#include "image_families.h"

namespace assetgen {

namespace {

constexpr int SHIP_CELL = 60;

// Horizontal squeeze of each half of the ship while banking: the wing on the side the ship
// rolls toward turns away from the viewer and looks shorter.
struct Bank {
  double left = 1, right = 1, shade = 0;  // shade > 0 darkens the right half
};

Vec2 banked(Vec2 p, Vec2 c, const Bank& b) {
  double dx = p.x - c.x;
  return {c.x + dx * (dx < 0 ? b.left : b.right), p.y};
}

std::vector<Vec2> banked_poly(std::vector<Vec2> pts, Vec2 c, const Bank& b) {
  for (Vec2& p : pts) p = banked(p + c, c, b);
  return pts;
}

// Draws the ship centred at c (the centre of a 60 x 60 cell), nose up.
void ship(Image& img, Vec2 c, const Bank& bank, double flame) {
  Box box = {c.x - 30, c.y - 30, c.x + 30, c.y + 30};
  // Engine flame under the hull, drawn first so the hull covers its root.
  for (double side : {-6.0, 6.0}) {
    Vec2 root = banked(c + Vec2{side, 13}, c, bank);
    double len = 4 + 6 * flame;
    Sdf f = capsule(root, root + Vec2{0, len}, 2.6);
    glow(img, f, hex(0x40a8ff, 0.5f), 3.0, Blend::Over, box);
    fill(img, f, linear(root, hex(0xffffff), root + Vec2{0, len}, hex(0x50c8ff, 0.2f)), Blend::Over,
         box);
  }
  // Swept wings.
  Sdf wings = polygon(banked_poly(
      {{0, -6}, {23, 10}, {25, 17}, {8, 13}, {0, 15}, {-8, 13}, {-25, 17}, {-23, 10}}, c, bank));
  Sdf hull = polygon(
      banked_poly({{0, -27}, {5, -12}, {8, 8}, {6, 17}, {-6, 17}, {-8, 8}, {-5, -12}}, c, bank));
  Sdf fins = unite(polygon(banked_poly({{9, 4}, {13, -6}, {14, 10}}, c, bank)),
                   polygon(banked_poly({{-9, 4}, {-13, -6}, {-14, 10}}, c, bank)));
  Sdf body = unite(unite(wings, hull), fins);
  Image sil(img.w, img.h);
  fill(sil, body, solid(hex(0x6ab8ff)), Blend::Over, box);
  add_glow(img, sil, 3.0f, 0.55f);
  // Metal: light from the upper left, the side rolled away a little darker.
  auto metal = [&](Vec2 p) {
    double t = std::clamp((p.y - (c.y - 27)) / 46.0, 0.0, 1.0);
    Rgba m = mix(hex(0xf4f8ff), hex(0x8c9ac8), float(t));
    double side = (p.x - c.x) / 25.0;
    return mix(m, hex(0x3a4478),
               float(std::clamp(0.2 + side * 0.35 + bank.shade * side, 0.0, 0.7)));
  };
  fill(img, body, metal, Blend::Over, box);
  // Dark seams and the accent stripes on the wings.
  fill(img, outline(body, 0.45), solid(hex(0x1a1c48, 0.8f)), Blend::Over, box);
  for (double s : {-1.0, 1.0}) {
    Sdf stripe =
        capsule(banked(c + Vec2{s * 10, 7}, c, bank), banked(c + Vec2{s * 21, 13}, c, bank), 1.1);
    fill(img, stripe, solid(hex(0xff4fa8)), Blend::Over, box);
    Vec2 tip = banked(c + Vec2{s * 24, 15}, c, bank);
    light(img, tip, 2.2, hex(0xff7ac8, 0.9f));
  }
  // Canopy.
  Vec2 cc = banked(c + Vec2{0, -9}, c, bank);
  Sdf canopy = ellipse(cc, 3.2 * (bank.left + bank.right) / 2, 7);
  fill(img, canopy, linear(cc + Vec2{0, -7}, hex(0xb8f4ff), cc + Vec2{0, 7}, hex(0x1860c0)),
       Blend::Over, box);
  light(img, cc + Vec2{-1, -3}, 1.4, hex(0xffffff, 0.9f));
}

void make_ship(AssetSink& out) {
  Image img(SHIP_CELL * 2, SHIP_CELL * 3);
  const Bank banks[3] = {{1, 1, 0}, {0.95, 0.62, 0.5}, {0.62, 0.95, -0.5}};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) {
      Vec2 c = {col * SHIP_CELL + 30.0, row * SHIP_CELL + 28.0};
      // The two cells of a row differ in the engine flame, which flickers as they alternate.
      ship(img, c, banks[row], col == 0 ? 1.0 : 0.45);
    }
  out.image("img/prayer/ship.png", img, Channels::Rgba);
}

void make_shot(AssetSink& out) {
  Image img(12, 36);
  Vec2 top = {6, 2.5}, bottom = {6, 33.5};
  Sdf needle = polygon({{6, 1}, {8, 10}, {7.2, 34}, {4.8, 34}, {4, 10}});
  glow(img, needle, hex(0x60d0ff, 0.6f), 2.2, Blend::Over);
  fill(img, needle, linear(top, hex(0xffffff), bottom, hex(0x80e0ff, 0.35f)));
  fill(img, capsule({6, 3}, {6, 20}, 0.7), solid(hex(0xffffff)));
  out.image("img/prayer/bl_00.png", img, Channels::Rgba);
}

void make_hit_mark(AssetSink& out) {
  constexpr int S = 64;
  Image img(S, S);
  Vec2 c = {S / 2.0, S / 2.0};
  Rgba line = hex(0xff9ad8, 0.85f), bright = hex(0xffffff);
  Image layer(S, S);
  fill(layer, ring(c, 25, 0.9), solid(line));
  fill(layer, ring(c, 20.5, 0.5), solid(hex(0xffc8ec, 0.6f)));
  // Runes between the rings: short ticks and small diamonds, eight-fold, turning with the mark.
  for (int k = 0; k < 16; ++k) {
    double a = k * TAU / 16;
    Vec2 d = rotate({1, 0}, a);
    if (k % 2 == 0) {
      fill(layer, capsule(c + d * 18, c + d * 27.5, 0.6), solid(line));
    } else {
      Vec2 m = c + d * 22.7;
      fill(layer, rotated(rounded_box(m, {1.4, 1.4}, 0.2), m, a + TAU / 8), solid(bright));
    }
  }
  // A triangle of fine lines, so the turning is visible.
  std::vector<Vec2> tri;
  for (int k = 0; k < 3; ++k) tri.push_back(c + rotate({0, -17}, k * TAU / 3));
  fill(layer, outline(polygon(tri), 0.45), solid(hex(0xffc8ec, 0.55f)));
  add_glow(img, layer, 1.6f, 0.8f);
  composite(img, layer, 0, 0);
  // The true hit core: a clear white dot with a dark rim.
  fill(img, circle(c, 3.6), solid(hex(0x400830, 0.9f)));
  fill(img, circle(c, 2.6), solid(bright));
  out.image("img/prayer/atari.png", img, Channels::Rgba);
}

}  // namespace

void make_player(AssetSink& out) {
  make_ship(out);
  make_shot(out);
  make_hit_mark(out);
}

void ship_picture(Image& img, Vec2 centre, double flame) {
  ship(img, centre, {}, flame);
}

}  // namespace assetgen
