// Backgrounds: the scrolling night sky, the still spell circle and the stage-clear picture.
#include <cmath>

#include "art.h"
#include "image_families.h"
#include "rng.h"

namespace assetgen {

namespace {

constexpr unsigned STAGE_SKY_SEED = 11;

Image stage_sky() {
  Image img(384, 576);
  night_sky(img, STAGE_SKY_SEED, true);
  return img;
}

// A magic circle: concentric rings, a star of lines, ticks and small runes, glowing violet.
Image spell_circle() {
  Image img(384, 448);
  Vec2 c = {192, 224};
  // The half sizes cover the whole canvas. Its corners lie about 295 from the centre, just inside
  // the gradient's radius of 300.
  fill(img, rounded_box(c, {192, 224}, 0),
       radial(c, 300, {{0, hex(0x2a0e4a)}, {0.6, hex(0x120630)}, {1, hex(0x050214)}}));
  // The line work gets its own transparent layer so that the glow is blurred from the lines alone;
  // the sharp lines then go on top of it.
  Image lines(384, 448);
  Rgba gold = hex(0xffc870, 0.85f), violet = hex(0xd090ff, 0.8f);
  fill(lines, ring(c, 170, 1.4), solid(gold));
  fill(lines, ring(c, 160, 0.7), solid(violet));
  fill(lines, ring(c, 118, 1.2), solid(gold));
  fill(lines, ring(c, 60, 0.9), solid(violet));
  fill(lines, ring(c, 52, 0.5), solid(gold));
  // Two interlaced triangles.
  for (int t = 0; t < 2; ++t) {
    std::vector<Vec2> tri;
    // t turns the second triangle by a sixth of a circle, so it points down. All six tips lie on
    // the gold ring of radius 118.
    for (int k = 0; k < 3; ++k) tri.push_back(c + rotate({0, -118}, k * TAU / 3 + t * TAU / 6));
    fill(lines, outline(polygon(tri), 1.0), solid(violet));
  }
  // Ticks between the outer rings and little runes built from strokes.
  Rng r(77);
  for (int k = 0; k < 72; ++k) {
    Vec2 d = rotate({0, -1}, k * TAU / 72);
    // Every sixth tick is long, 12 of the 72, and reaches just past the outer ring at 170.
    fill(lines, capsule(c + d * 160, c + d * (k % 6 == 0 ? 171 : 166), 0.5), solid(gold));
  }
  for (int k = 0; k < 24; ++k) {
    // The half step of TAU / 48 sets the runes between the 15 degree marks, and radius 139 is
    // midway between the rings at 118 and 160.
    double a = k * TAU / 24 + TAU / 48;
    Vec2 m = c + rotate({0, -139}, a);
    for (int s = 0; s < 3; ++s) {
      // Stroke ends are picked in the rune's own frame and turned by a, so each rune stands
      // upright seen from the centre. The runes depend on the order of these draws; an extra draw
      // from r changes those that follow.
      Vec2 p0 = {r.range(-5, 5), r.range(-6, 6)}, p1 = {r.range(-5, 5), r.range(-6, 6)};
      fill(lines, capsule(m + rotate(p0, a), m + rotate(p1, a), 0.7), solid(violet));
    }
  }
  for (int k = 0; k < 6; ++k) {
    // The same radius and sixth turns as the triangles put a bead on each tip.
    Vec2 p = c + rotate({0, -118}, k * TAU / 6);
    fill(lines, circle(p, 5), solid(hex(0xffe8b0)));
    fill(lines, ring(p, 9, 0.6), solid(gold));
  }
  add_glow(img, lines, 3.5f, 0.9f);
  composite(img, lines, 0, 0);
  light(img, c, 40, hex(0xb060ff, 0.35f));
  // Faint radial rays from the centre.
  for (int k = 0; k < 12; ++k) {
    Vec2 d = rotate({0, -1}, k * TAU / 12);
    // Each ray is a thin wedge, 0.03 radians to either side, about 20 pixels wide at its far end.
    // Its length of 330 runs past the corners, so no ray ends in view.
    fill(img, polygon({c, c + rotate(d, 0.03) * 330, c + rotate(d, -0.03) * 330}),
         radial(c, 330, {{0, hex(0xc080ff, 0.12f)}, {1, hex(0xc080ff, 0.0f)}}), Blend::Add);
  }
  return img;
}

Image stage_clear() {
  Image img(640, 480);
  // This picture stands still, so it needs no wrapping. Its 640 x 480 pixels at density 1.2 give
  // 1152 stars.
  night_sky(img, 23, false, 1.2f, 1.3f);
  light(img, {320, 220}, 200, hex(0x5a30b0, 0.35f));
  TextStyle big;
  big.size = 84;
  big.embolden = 3;
  big.top = hex(0xffffff);
  big.bottom = hex(0x9ad8ff);
  big.edge = hex(0x1a0a50);
  big.edge_width = 4;
  big.glow = hex(0x60a0ff, 0.9f);
  big.glow_sigma = 10;
  big.tracking = 4;
  draw_text_centred(img, "STAGE CLEAR", 320, 230, big);
  TextStyle sub = label_style(24);
  draw_text_centred(img, "The night sky is quiet again.", 320, 300, sub);
  TextStyle small = label_style(18);
  small.glow.a = 0;
  draw_text_centred(img, "Thank you for playing the trial edition", 320, 380, small);
  draw_text_centred(img, "Press Z to return to the title", 320, 420, small);
  // Both glints stand 180 pixels from the text's centre line at 320.
  for (double x : {140.0, 500.0}) glint(img, {x, 160}, 14, hex(0xfff0d0));
  return img;
}

}  // namespace

void make_backgrounds(AssetSink& out) {
  // night_sky leaves each pixel opaque, so the pictures built on it are stored without alpha.
  out.image("img/back/back0.png", stage_sky(), Channels::Rgb);
  out.image("img/back/kotei0.png", spell_circle(), Channels::Rgba);
  out.image("img/back/stage_clear_graph.png", stage_clear(), Channels::Rgb);
}

}  // namespace assetgen
