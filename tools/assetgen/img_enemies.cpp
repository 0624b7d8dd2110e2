// The three enemy designs, each seen facing left, front and right, nose toward the player.
#include <cmath>

#include "art.h"
#include "image_families.h"

namespace assetgen {

namespace {

// Paints one strip of 96x32 px per enemy and hands it to the sink. make_enemies calls a design
// once per cell with that cell's centre and a dir of -1, 0 or 1. The design gives its body as
// offsets from the centre, passes them through turned, then paints glow, body, outline and
// details, later layers covering earlier ones. Single features such as eyes go through turn with
// the same centre and dir, so they move with the body.
constexpr int CELL = 32;

// Turning toward a side: that half is foreshortened and the features slide toward it.
Vec2 turn(Vec2 p, Vec2 c, int dir) {
  if (dir == 0) return p;
  double dx = p.x - c.x;
  // A point at dx 0 counts as toward only when dir is 1, but k then multiplies zero, so a central
  // eye just shifts by 1.5 px either way.
  bool toward = (dx < 0) == (dir < 0);
  double k = toward ? 0.72 : 1.0;
  // With c.x 16 and dir 1, a tip at x 29 lands on 16 + 13 * 0.72 + 1.5 = 26.86 and its twin at x 3
  // on 4.5. y is kept, so level edges stay level.
  return {c.x + dx * k + dir * 1.5, p.y};
}

std::vector<Vec2> turned(std::vector<Vec2> pts, Vec2 c, int dir) {
  // Offsets become picture coordinates here even when dir is 0, so callers must not add c
  // beforehand.
  for (Vec2& p : pts) p = turn(c + p, c, dir);
  return pts;
}

void with_glow(Image& img, const Sdf& shape, Rgba color, float sigma, float strength, Box box) {
  // The scratch picture is as large as the whole strip, so the silhouette has the same coordinates
  // in both. Callers run this before filling the body, which then covers the glow's middle.
  Image sil(img.w, img.h);
  fill(sil, shape, solid(color), Blend::Over, box);
  add_glow(img, sil, sigma, strength);
}

// Set 0: a small scout with swept blades and one red eye.
void scout(Image& img, Vec2 c, int dir) {
  Box box = {c.x - 16, c.y - 16, c.x + 16, c.y + 16};
  Sdf blades = polygon(turned({{0, -4},
                               {13, -12},
                               {10, 0},
                               {14, 6},
                               {4, 5},
                               {0, 12},
                               {-4, 5},
                               {-14, 6},
                               {-10, 0},
                               {-13, -12}},
                              c, dir));
  with_glow(img, blades, hex(0xff4080), 2.0f, 0.6f, box);
  fill(img, blades, linear(c + Vec2{0, -12}, hex(0xffb0d0), c + Vec2{0, 12}, hex(0x902060)),
       Blend::Over, box);
  fill(img, outline(blades, 0.4), solid(hex(0x3a0828, 0.9f)), Blend::Over, box);
  Vec2 eye = turn(c + Vec2{0, 1}, c, dir);
  fill(img, circle(eye, 4.2),
       radial(eye, 4.2, {{0, hex(0xffffff)}, {0.4, hex(0xff6080)}, {1, hex(0x801030)}}),
       Blend::Over, box);
  light(img, eye, 2.5, hex(0xff4060, 0.6f));
}

// Set 1: the stage's large gunship: a broad armoured hull with twin cannons and engine lights.
void gunship(Image& img, Vec2 c, int dir) {
  Box box = {c.x - 16, c.y - 16, c.x + 16, c.y + 16};
  Sdf hull = polygon(turned({{-6, -15},
                             {6, -15},
                             {15, -6},
                             {15, 5},
                             {9, 12},
                             {3, 15},
                             {-3, 15},
                             {-9, 12},
                             {-15, 5},
                             {-15, -6}},
                            c, dir));
  with_glow(img, hull, hex(0xff9030), 1.8f, 0.5f, box);
  fill(img, hull, linear(c + Vec2{0, -15}, hex(0x8a90b8), c + Vec2{0, 15}, hex(0x2c2f52)),
       Blend::Over, box);
  Sdf plates = unite(capsule(turn(c + Vec2{-11, -4}, c, dir), turn(c + Vec2{11, -4}, c, dir), 0.5),
                     capsule(turn(c + Vec2{-9, 6}, c, dir), turn(c + Vec2{9, 6}, c, dir), 0.5));
  fill(img, plates, solid(hex(0x15162e, 0.8f)), Blend::Over, box);
  fill(img, outline(hull, 0.5), solid(hex(0xd8dcff, 0.7f)), Blend::Over, box);
  for (double s : {-1.0, 1.0}) {
    // The muzzle b lies at y 16 + 16 = 32, the strip's lower edge, so only the upper half of its
    // light shows.
    Vec2 a = turn(c + Vec2{s * 7, 6}, c, dir), b = turn(c + Vec2{s * 7, 16}, c, dir);
    fill(img, capsule(a, b, 1.8), solid(hex(0x1c1d38)), Blend::Over, box);
    light(img, b, 2.0, hex(0xffa040, 0.9f));
  }
  Vec2 core = turn(c + Vec2{0, 0}, c, dir);
  fill(img, circle(core, 4.5),
       radial(core, 4.5, {{0, hex(0xffffff)}, {0.35, hex(0xffd060)}, {1, hex(0xc04010)}}),
       Blend::Over, box);
  light(img, core, 3, hex(0xff8020, 0.5f));
}

// Set 2: a four-armed star drone with a golden eye.
void star_drone(Image& img, Vec2 c, int dir) {
  Box box = {c.x - 16, c.y - 16, c.x + 16, c.y + 16};
  std::vector<Vec2> pts;
  for (int k = 0; k < 8; ++k) {
    double r = k % 2 == 0 ? 14.5 : 6.0;
    // Even k gives a tip, odd k a notch, 45 degrees apart, and TAU / 16 tilts the star by 22.5
    // degrees. c is left out because turned adds it.
    pts.push_back(rotate({0, -r}, k * TAU / 8 + TAU / 16));
  }
  Sdf star = polygon(turned(pts, c, dir));
  with_glow(img, star, hex(0x30ffb0), 2.0f, 0.6f, box);
  fill(img, star, radial(c, 15, {{0, hex(0xd0fff0)}, {0.5, hex(0x40d0a0)}, {1, hex(0x106050)}}),
       Blend::Over, box);
  fill(img, outline(star, 0.4), solid(hex(0x04281e, 0.9f)), Blend::Over, box);
  Vec2 eye = turn(c + Vec2{0, 1}, c, dir);
  fill(img, circle(eye, 3.8),
       radial(eye, 3.8, {{0, hex(0xffffff)}, {0.5, hex(0xffe060)}, {1, hex(0xb07010)}}),
       Blend::Over, box);
}

}  // namespace

void make_enemies(AssetSink& out) {
  void (*designs[3])(Image&, Vec2, int) = {scout, gunship, star_drone};
  const char* paths[3] = {"img/enemy/0.png", "img/enemy/1.png", "img/enemy/2.png"};
  for (int set = 0; set < 3; ++set) {
    Image img(CELL * 3, CELL);
    // Cells 0, 1 and 2 get centres at x 16, 48 and 80, and dir -1, 0 and 1.
    for (int cell = 0; cell < 3; ++cell) designs[set](img, {cell * CELL + 16.0, 16.0}, cell - 1);
    out.image(paths[set], img, Channels::Rgba);
  }
}

}  // namespace assetgen
