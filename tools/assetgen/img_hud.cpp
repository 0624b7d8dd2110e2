// The board around the play field, the power digits and the gauges of the right panel.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "image_families.h"
#include "platform/platform.h"
#include "render/hud_layout.h"
#include "rng.h"

namespace assetgen {

namespace {

// Frame metal: a dark blue-violet surface with a fine diagonal brush and a glowing inner edge.
Rgba board_metal(Vec2 p) {
  double brush = 0.5 + 0.5 * std::sin((p.x + p.y) * 0.9) * std::sin(p.x * 0.13 + p.y * 0.07);
  return mix(hex(0x141034), hex(0x1e1a4a), float(brush * 0.6));
}

Image board_piece(int w, int h, Box field_edge) {
  Image img(w, h);
  fill(img, rounded_box({w / 2.0, h / 2.0}, {w / 2.0, h / 2.0}, 0), board_metal);
  // The edge that touches the play field glows faintly.
  Sdf edge =
      rounded_box({(field_edge.x0 + field_edge.x1) / 2, (field_edge.y0 + field_edge.y1) / 2},
                  {(field_edge.x1 - field_edge.x0) / 2, (field_edge.y1 - field_edge.y0) / 2}, 0);
  glow(img, edge, hex(0x6a7cff, 0.5f), 3, Blend::Add);
  fill(img, edge, solid(hex(0xaab8ff)));
  return img;
}

// A panel's border, as the areas a check keeps clear of the HUD: its left, top and right edges
// (the bottom runs off the picture) and the width of the line drawn inside the box.
void note_border(AssetSink& out, const std::string& path, Box b, int image_h) {
  constexpr double LINE = 2.5;
  out.note(path, "border", {b.x0, b.y0, b.x0 + LINE, std::min<double>(b.y1, image_h)});
  out.note(path, "border", {b.x0, b.y0, b.x1, b.y0 + LINE});
  out.note(path, "border", {b.x1 - LINE, b.y0, b.x1, std::min<double>(b.y1, image_h)});
}

// The picture turned a quarter turn to the left, so text in it reads from the bottom up.
Image quarter_turn_left(const Image& src) {
  Image img(src.h, src.w);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) img.at(y, src.w - 1 - x) = src.at(x, y);
  return img;
}

// The right-hand board, laid out around where the game draws the HUD (render/hud_layout.h).
Image right_panel(AssetSink& out, const std::string& path) {
  constexpr int W = SCREEN_W - BOARD_X, H = SCREEN_H;
  constexpr int ICON = 26;  // the bomb and ship icons
  Image img(W, H);
  fill(img, rounded_box({W / 2.0, H / 2.0}, {W / 2.0, H / 2.0}, 0), board_metal);
  light(img, {150, 90}, 90, hex(0x3a1a7a, 0.5f));
  Rng r(5);
  for (int i = 0; i < 70; ++i)
    light(img, {r.range(8, 216), r.range(8, 220)}, r.range(0.3, 0.9), hex(0xd0e0ff, 0.7f));
  // The field's right edge.
  glow(img, rounded_box({0.5, 240}, {1.5, 240}, 0), hex(0x6a7cff, 0.5f), 3, Blend::Add);
  fill(img, rounded_box({0.5, 240}, {1.5, 240}, 0), solid(hex(0xaab8ff)));
  // The name.
  TextStyle name;
  name.size = 40;
  name.embolden = 1.5f;
  name.top = hex(0xffffff);
  name.bottom = hex(0x9ad0ff);
  name.edge = hex(0x100838);
  name.edge_width = 2.5f;
  name.glow = hex(0x7a60ff, 0.9f);
  name.glow_sigma = 6;
  name.tracking = 1;
  draw_text_centred(img, "Zentarok", 116, 120, name);
  TextStyle sub = label_style(13);
  sub.glow.a = 0;
  sub.top = sub.bottom = hex(0xc8c0ff);
  draw_text_centred(img, "night-sky bullet curtain", 116, 146, sub);
  glint(img, {40, 76}, 9, hex(0xfff0d0));
  glint(img, {196, 150}, 6, hex(0xd0e0ff));

  // One panel holds the text, the HP gauge and the icons; it runs off the bottom of the screen,
  // where the gauge's frame ends, so no border crosses the gauge or the lowest icons.
  const Box box = {HP_FRAME_X - BOARD_X - 10.0, HP_TEXT_Y - 14.0, W - 6.0, H + 20.0};
  panel(img, box, hex(0x8a9cff, 0.8f), 0.6f);
  note_border(out, path, box, H);

  TextStyle cap = label_style(11);
  cap.glow.a = 0;
  cap.top = cap.bottom = hex(0xa8b4ff, 0.9f);
  // "BOMB" stands on end in the empty column above the bomb icons.
  {
    Image word(48, 18);
    Box ink = draw_text(word, "BOMB", 4, 14, cap);
    Image turned = quarter_turn_left(word);
    const double column_mid = BOMB_ICON_X - BOARD_X + ICON / 2.0;
    const double top_bomb = LOWEST_ICON_Y - (MOST_BOMB_ICONS - 1) * ICON_STEP;
    // After the turn, the word's ink runs from y (48 - ink.x1) to (48 - ink.x0) and from x
    // ink.y0 to ink.y1; place it centred on the column, its end 8 px above the top bomb.
    const int dx = int(std::lround(column_mid - (ink.y0 + ink.y1) / 2));
    const int dy = int(std::lround(top_bomb - 8 - (word.w - ink.x0)));
    composite(img, turned, dx, dy);
    out.note(path, "words", {dx + ink.y0, dy + word.w - ink.x1, dx + ink.y1, dy + word.w - ink.x0});
  }
  // "SHIPS" beside the lowest ship icon.
  out.note(path, "words",
           draw_text(img, "SHIPS", LIFE_ICON_X - BOARD_X + ICON + 8, LOWEST_ICON_Y + ICON / 2.0 + 4,
                     cap));
  return img;
}

Image digits() {
  Image img(160, 18);
  TextStyle s;
  s.size = 19;
  s.embolden = 1.0f;
  s.top = hex(0xffffff);
  s.bottom = hex(0xffd070);
  s.edge = hex(0x201008, 0.9f);
  s.edge_width = 1.4f;
  for (int d = 0; d < 10; ++d) {
    Image cell(16, 18);
    draw_text_centred(cell, std::to_string(d), 8, 16, s);
    composite(img, cell, d * 16, 0);
  }
  return img;
}

Image hp_bar() {
  // Slides down as HP falls; at full HP its top stands at y 327 and it reaches the screen's
  // bottom edge, so the part still inside the frame shows what is left.
  Image img(10, 153);
  fill(img, rounded_box({5, 76.5}, {5, 76.5}, 2), [](Vec2 p) {
    Rgba v =
        gradient_at({{0, hex(0xb8ffd0)}, {0.5, hex(0x40e080)}, {1, hex(0x10805a)}}, p.y / 153.0);
    double edge = std::fabs(p.x - 5) / 5;
    return mix(v, hex(0x0a4030), float(edge * edge * 0.6));
  });
  fill(img, rounded_box({3.5, 76.5}, {1, 74}, 1), solid(hex(0xffffff, 0.35f)));
  return img;
}

Image hp_frame() {
  Image img(16, 156);
  Sdf frame = rounded_box({8, 78}, {7.5, 77.5}, 3);
  fill(img, outline(grow(frame, -1.2), 1.2),
       linear({0, 0}, hex(0xe8ecff), {0, 156}, hex(0x7a84c8)));
  for (int k = 1; k < 5; ++k)
    fill(img, rounded_box({13.5, 3 + k * 30.0}, {1.5, 0.5}, 0), solid(hex(0xe8ecff, 0.8f)));
  return img;
}

Image bomb_icon() {
  Image img(26, 26);
  Vec2 c = {13, 14};
  glow(img, circle(c, 8), hex(0xff60c0, 0.6f), 3, Blend::Over);
  fill(img, circle(c, 8.5),
       radial(c + Vec2{-2, -2}, 11,
              {{0, hex(0xffffff)}, {0.35, hex(0xffa0e0)}, {1, hex(0xa02080)}}));
  std::vector<Vec2> star;
  for (int k = 0; k < 10; ++k) star.push_back(c + rotate({0, k % 2 ? -2.2 : -5.6}, k * TAU / 10));
  fill(img, polygon(star), solid(hex(0xffffff, 0.95f)));
  fill(img, capsule({17, 7}, {20, 3}, 1.0), solid(hex(0xffe0a0)));
  light(img, {20.5, 2.5}, 1.6, hex(0xffd060));
  return img;
}

Image life_icon() {
  Image img(26, 26);
  Vec2 c = {13, 13};
  Sdf ship = polygon({{c.x, c.y - 11},
                      {c.x + 3, c.y - 3},
                      {c.x + 11, c.y + 6},
                      {c.x + 3, c.y + 6},
                      {c.x, c.y + 10},
                      {c.x - 3, c.y + 6},
                      {c.x - 11, c.y + 6},
                      {c.x - 3, c.y - 3}});
  glow(img, ship, hex(0x60c0ff, 0.6f), 2.5, Blend::Over);
  fill(img, ship, linear({0, c.y - 11}, hex(0xffffff), {0, c.y + 10}, hex(0x7a9ad8)));
  fill(img, outline(ship, 0.5), solid(hex(0x1a1c48, 0.8f)));
  fill(img, ellipse(c + Vec2{0, -2}, 1.5, 3), solid(hex(0x30a0ff)));
  return img;
}

}  // namespace

void make_hud(AssetSink& out) {
  out.image("img/num/2.png", digits(), Channels::Rgba);
  // The frame around the field: the top and bottom strips and the left edge, each glowing along
  // the side that touches the field.
  constexpr int FIELD_RIGHT = FIELD_X + FIELD_W;
  out.image(
      "img/board/10.png",
      board_piece(SCREEN_W, FIELD_Y, {FIELD_X - 1.0, FIELD_Y - 1.5, FIELD_RIGHT + 1.0, FIELD_Y}),
      Channels::Rgb);
  out.image("img/board/11.png",
            board_piece(FIELD_X, FIELD_H, {FIELD_X - 1.5, -1, FIELD_X, FIELD_H + 1.0}),
            Channels::Rgb);
  out.image("img/board/12.png",
            board_piece(SCREEN_W, FIELD_Y, {FIELD_X - 1.0, 0, FIELD_RIGHT + 1.0, 1.5}),
            Channels::Rgb);
  out.image("img/board/20.png", right_panel(out, "img/board/20.png"), Channels::Rgb);
  out.image("img/board/gauge0.png", hp_bar(), Channels::Rgba);
  out.image("img/board/gauge1.png", hp_frame(), Channels::Rgba);
  out.image("img/board/bom_gauge0.png", bomb_icon(), Channels::Rgba);
  out.image("img/board/zanki_gauge.png", life_icon(), Channels::Rgba);
}

}  // namespace assetgen
