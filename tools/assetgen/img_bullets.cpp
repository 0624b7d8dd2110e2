// Bullets: four shapes in five danger colours. White core, saturated rim, soft edge.
#include <cmath>

#include "art.h"
#include "image_families.h"

namespace assetgen {

namespace {

// The columns of each sheet: classes 0 to 3 from danger_color, then the prismatic class 4.
constexpr int COLOURS = 5;

// The rim colour at a point: the class colour, or a rainbow around the centre for class 4.
Rgba rim_color(int cls, Vec2 p, Vec2 c) {
  if (cls < 4) return danger_color(cls);
  // atan2 covers half a turn either way, so this maps to 0..1, with 0.5 (cyan) to the right of the
  // centre. The ends meet on the left, where hues 0 and 1 are both red, so no seam shows.
  double hue = std::atan2(p.y - c.y, p.x - c.x) / TAU + 0.5;
  return mix(hue_color(hue), hex(0xffffff), 0.15f);
}

// The random class is white: its colour shows only in a thin prismatic rim.
bool prismatic(int cls) {
  return cls == 4;
}

void orb(Image& img, Vec2 c, double r, int cls) {
  // The box takes the height for both sides, so orb needs a square cell with c at its middle.
  double cell = img.h;
  Box b = {c.x - cell / 2, c.y - cell / 2, c.x + cell / 2, c.y + cell / 2};
  // Soft outer halo in the danger colour.
  Image halo(img.w, img.h);
  fill(
      halo, circle(c, r), [&](Vec2 p) { return rim_color(cls, p, c); }, Blend::Over, b);
  // The glow's sigma follows the radius: about 3.2 for r = 14.5 and 1.8 for r = 8.2. It goes down
  // before the body, which then covers its middle.
  add_glow(img, halo, float(r * 0.22), 0.9f);
  fill(
      img, circle(c, r),
      [&](Vec2 p) {
        double t = length(p - c) / r;
        Rgba rim = rim_color(cls, p, c);
        Rgba dark = mix(rim, hex(0x000000), 0.25f);
        // The white core reaches 0.66 of the radius here against 0.42 for the other classes, about
        // 9.6 against 6.1 pixels at r = 14.5, leaving the rainbow only a narrow band.
        if (prismatic(cls))
          return gradient_at({{0, hex(0xffffff)},
                              {0.66, hex(0xffffff)},
                              {0.74, hex(0xeef0ff)},
                              {0.86, rim},
                              {1.0, mix(rim, hex(0xffffff), 0.4f)}},
                             t);
        return gradient_at({{0, hex(0xffffff)},
                            {0.42, hex(0xffffff)},
                            {0.6, mix(hex(0xffffff), rim, 0.6f)},
                            {0.78, rim},
                            {0.9, dark},
                            {1.0, mix(rim, hex(0xffffff), 0.3f)}},
                           t);
      },
      Blend::Over, b);
  // A small highlight up-left gives the orb volume.
  light(img, c + Vec2{-r * 0.3, -r * 0.35}, r * 0.18, hex(0xffffff, 0.5f));
}

void rice(Image& img, Vec2 c, int cls) {
  // This box is exactly the 14 x 18 cell around its centre. The body leaves 2.4 pixels at the
  // sides and 1.4 at top and bottom for the glow.
  Box b = {c.x - 7, c.y - 9, c.x + 7, c.y + 9};
  Sdf body = ellipse(c, 4.6, 7.6);
  Image halo(img.w, img.h);
  fill(
      halo, body, [&](Vec2 p) { return rim_color(cls, p, c); }, Blend::Over, b);
  add_glow(img, halo, 1.1f, 0.9f);
  fill(
      img, body, [&](Vec2 p) { return rim_color(cls, p, c); }, Blend::Over, b);
  // The core keeps plain white for every class, so the class shows only in the rim left around it.
  fill(img, ellipse(c + Vec2{0, -0.5}, 2.4, 5.2), solid(hex(0xffffff)), Blend::Over, b);
}

void arrow(Image& img, Vec2 c, int cls) {
  // The box matches the 12 x 18 cell, and the points reach 8.2 of the 9 pixels up and down.
  Box b = {c.x - 6, c.y - 9, c.x + 6, c.y + 9};
  // Pointing up: a sharp head and a slim shaft with a notched tail.
  Sdf head = polygon({{c.x, c.y - 8.2},
                      {c.x + 3.9, c.y - 1},
                      {c.x + 1.4, c.y - 1.6},
                      {c.x + 1.3, c.y + 6},
                      {c.x + 2.8, c.y + 8.2},
                      {c.x, c.y + 6.6},
                      {c.x - 2.8, c.y + 8.2},
                      {c.x - 1.3, c.y + 6},
                      {c.x - 1.4, c.y - 1.6},
                      {c.x - 3.9, c.y - 1}});
  Image halo(img.w, img.h);
  fill(
      halo, head, [&](Vec2 p) { return rim_color(cls, p, c); }, Blend::Over, b);
  add_glow(img, halo, 1.0f, 0.9f);
  fill(
      img, head, [&](Vec2 p) { return rim_color(cls, p, c); }, Blend::Over, b);
  // At 0.75 to each side the white line stays inside the shaft, whose half width is at least 1.3,
  // so a strip of the class colour remains along it.
  fill(img, capsule({c.x, c.y - 5.5}, {c.x, c.y + 5}, 0.75), solid(hex(0xffffff)), Blend::Over, b);
}

}  // namespace

void make_bullets(AssetSink& out) {
  struct Sheet {
    const char* path;
    int w, h;
  };
  // Sizes are for one cell; a sheet is five cells wide, so b0.png comes out 190 x 38.
  const Sheet sheets[4] = {{"img/bullet/b0.png", 38, 38},
                           {"img/bullet/b1.png", 22, 22},
                           {"img/bullet/b2.png", 14, 18},
                           {"img/bullet/b3.png", 12, 18}};
  for (int kind = 0; kind < 4; ++kind) {
    const Sheet& s = sheets[kind];
    Image img(s.w * COLOURS, s.h);
    for (int cls = 0; cls < COLOURS; ++cls) {
      // Each bullet is drawn in an image of its own, so its glow is cut at the cell border and
      // cannot spill into the next class.
      Image cell(s.w, s.h);
      Vec2 c = {s.w / 2.0, s.h / 2.0};
      // The radii stay below half the cell, 14.5 of 19 here and 8.2 of 11 for the small orb, to
      // leave room for the halo.
      if (kind == 0) orb(cell, c, 14.5, cls);
      if (kind == 1) orb(cell, c, 8.2, cls);
      if (kind == 2) rice(cell, c, cls);
      if (kind == 3) arrow(cell, c, cls);
      // The class picks the column: class 3 of b0.png starts at x = 114.
      composite(img, cell, cls * s.w, 0);
    }
    out.image(s.path, img, Channels::Rgba);
  }
}

}  // namespace assetgen
