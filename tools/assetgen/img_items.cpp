// Items: small power (red gem with P), HP (green heart), large power (gold star with P).
#include <cmath>

#include "art.h"
#include "image_families.h"

namespace assetgen {

namespace {

// Paints each item on its own square picture in one order: glow, gradient body, pale outline, then
// the mark in the middle. item_picture returns one picture to its caller and make_items sends all
// three to the sink; both use the same drawing functions, so a change to a design reaches both.
constexpr int ITEM = 48;

TextStyle letter_style(int size) {
  TextStyle s;
  s.size = size;
  s.embolden = size / 10.0f;
  s.top = hex(0xffffff);
  s.bottom = hex(0xffe8f0);
  s.edge = hex(0x300010, 0.9f);
  s.edge_width = 2;
  return s;
}

Image small_power() {
  Image img(ITEM, ITEM);
  Vec2 c = {24, 24};
  // Turned by 45 degrees, the rounded corners reach 10 * sqrt(2) + 4, about 18 px, from the
  // centre, which matches the gradient's span from y 6 to 42.
  Sdf gem = rotated(rounded_box(c, {14, 14}, 4), c, TAU / 8);
  glow(img, gem, hex(0xff3050, 0.7f), 4, Blend::Over);
  fill(img, gem, linear({0, 6}, hex(0xff9aa8), {0, 42}, hex(0xb01030)));
  fill(img, outline(gem, 1.2), solid(hex(0xffe0e8)));
  draw_text_centred(img, "P", 24, 33, letter_style(26));
  return img;
}

Image hp_heart() {
  Image img(ITEM, ITEM);
  Vec2 c = {24, 25};
  // Each slanted side passes about 9.9 px from the nearer lobe's centre, just under the radius of
  // 10, so the lobe runs into the point without a notch.
  Sdf heart = unite(unite(circle(c + Vec2{-8, -6}, 10), circle(c + Vec2{8, -6}, 10)),
                    polygon({{c.x - 17.5, c.y - 2}, {c.x + 17.5, c.y - 2}, {c.x, c.y + 19}}));
  glow(img, heart, hex(0x40ff80, 0.7f), 4, Blend::Over);
  fill(img, heart, linear({0, 8}, hex(0xb0ffc8), {0, 44}, hex(0x108a40)));
  fill(img, outline(heart, 1.2), solid(hex(0xf0fff4)));
  Sdf cross =
      unite(rounded_box(c + Vec2{0, -2}, {2.6, 8}, 1), rounded_box(c + Vec2{0, -2}, {8, 2.6}, 1));
  fill(img, grow(cross, 1.5), solid(hex(0x04401c, 0.9f)));
  fill(img, cross, solid(hex(0xffffff)));
  return img;
}

Image large_power() {
  Image img(ITEM, ITEM);
  Vec2 c = {24, 24};
  std::vector<Vec2> pts;
  for (int k = 0; k < 16; ++k) pts.push_back(c + rotate({0, k % 2 ? -15.5 : -22.5}, k * TAU / 16));
  Sdf star = polygon(pts);
  glow(img, star, hex(0xffb020, 0.7f), 4, Blend::Over);
  fill(img, star, radial(c, 23, {{0, hex(0xfff4c0)}, {0.6, hex(0xffb830)}, {1, hex(0xc05810)}}));
  fill(img, outline(star, 1.0), solid(hex(0xfff8e0)));
  fill(img, circle(c, 12.5), radial(c, 12.5, {{0, hex(0xff6070)}, {1, hex(0xa00a28)}}));
  TextStyle s = letter_style(22);
  draw_text_centred(img, "P", 24, 32, s);
  return img;
}

}  // namespace

Image item_picture(ItemPicture which) {
  switch (which) {
    case ItemPicture::SmallPower:
      return small_power();
    case ItemPicture::Heart:
      return hp_heart();
    case ItemPicture::LargePower:
      break;
  }
  // LargePower breaks out to here so that every path returns a picture; a value outside the
  // enumerators would give the star too.
  return large_power();
}

void make_items(AssetSink& out) {
  out.image("img/item/p0.png", small_power(), Channels::Rgba);
  out.image("img/item/p1.png", hp_heart(), Channels::Rgba);
  out.image("img/item/p3.png", large_power(), Channels::Rgba);
}

}  // namespace assetgen
