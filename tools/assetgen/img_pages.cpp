// The five instruction pages, full screen: controls, HP and the hit window, items, grazing,
// and the difficulties.
#include <cmath>
#include <string>
#include <vector>

#include "art.h"
#include "image_families.h"

namespace assetgen {

namespace {

constexpr int PAGES = 5;

TextStyle body_style() {
  TextStyle s;
  s.size = 19;
  s.top = hex(0xffffff);
  s.bottom = hex(0xd8e0ff);
  s.edge = hex(0x0a0620, 0.8f);
  s.edge_width = 1.5f;
  return s;
}

TextStyle note_style() {
  TextStyle s = body_style();
  s.size = 15;
  s.top = s.bottom = hex(0xb8c4f0);
  return s;
}

Image page_base(int number, const std::string& heading) {
  Image img(640, 480);
  night_sky(img, 60 + number, false, 0.8f, 0.7f);
  // Darken so the text reads clearly.
  for (Rgba& p : img.px) p = {p.r * 0.6f, p.g * 0.6f, p.b * 0.6f, 1};
  panel(img, {24, 20, 616, 456}, hex(0x8a9cff, 0.7f), 0.55f);
  TextStyle h = label_style(34);
  draw_text(img, heading, 48, 70, h);
  fill(img, rounded_box({320, 84}, {272, 0.8}, 0.8),
       linear({48, 0}, hex(0xa0b8ff, 0.9f), {592, 0}, hex(0xa0b8ff, 0.0f)));
  TextStyle foot = note_style();
  std::string footer =
      "Page " + std::to_string(number) + " / 5      <- ->  turn pages      X  back";
  draw_text(img, footer, 48, 440, foot);
  return img;
}

// A keyboard key cap with its legend, left edge at x, centred on y.
double keycap(Image& img, double x, double y, const std::string& legend) {
  TextStyle s = body_style();
  s.size = 17;
  s.edge.a = 0;
  s.top = s.bottom = hex(0x1a1440);
  double w = std::max(30, text_width(legend, s) + 18);
  Sdf cap = rounded_box({x + w / 2, y}, {w / 2, 15}, 5);
  fill(img, grow(cap, 1.5), solid(hex(0x0a0820)));
  fill(img, cap, linear({0, y - 15}, hex(0xffffff), {0, y + 15}, hex(0xb0b8e0)));
  draw_text_centred(img, legend, x + w / 2, y + 6, s);
  return x + w;
}

void lines(Image& img, double x, double y, const std::vector<std::string>& text, double step = 28) {
  TextStyle s = body_style();
  for (const std::string& t : text) {
    draw_text(img, t, x, y, s);
    y += step;
  }
}

// A danger-coloured orb like the bullets, for the pages' legends.
void orb(Image& img, Vec2 c, double r, int cls) {
  Rgba rim = danger_color(cls);
  glow(img, circle(c, r), scale(rim, 0.6f), r * 0.4, Blend::Add);
  fill(img, circle(c, r), [=](Vec2 p) {
    double t = length(p - c) / r;
    Rgba edge = cls < 4 ? rim : hue_color(std::atan2(p.y - c.y, p.x - c.x) / TAU + 0.5);
    return gradient_at({{0, hex(0xffffff)}, {0.45, hex(0xffffff)}, {0.8, edge}, {1, edge}}, t);
  });
}

Image controls() {
  Image img = page_base(1, "Controls");
  struct Row {
    std::vector<std::string> keys;
    const char* what;
  };
  const Row rows[] = {
      {{"\xE2\x86\x90", "\xE2\x86\x91", "\xE2\x86\x93", "\xE2\x86\x92"}, "Move the ship"},
      {{"Z"}, "Shot (hold to keep firing)"},
      {{"X"}, "Bomb: clears every bullet"},
      {{"Left Shift"}, "Slow movement, shows the hit core"},
      {{"Space", "Esc"}, "Pause"},
  };
  double y = 130;
  for (const Row& r : rows) {
    double x = 60;
    for (const std::string& k : r.keys) x = keycap(img, x, y, k) + 8;
    lines(img, 270, y + 7, {r.what});
    y += 52;
  }
  lines(img, 60, 400, {"A joypad works too: set its buttons under Options."}, 0);
  return img;
}

Image hp_page() {
  Image img = page_base(2, "HP and the hit window");
  const char* names[] = {"pale blue: light, HP -1", "green: medium, HP -3", "orange: heavy, HP -5",
                         "violet: a hit at once, whatever your HP",
                         "rainbow: one of these, by chance"};
  for (int k = 0; k < 5; ++k) {
    orb(img, {76, 134.0 + 34 * k}, 11, k);
    lines(img, 100, 141.0 + 34 * k, {names[k]});
  }
  lines(img, 60, 330,
        {"When a hit would use up your HP, the field goes dark:",
         "press X at once: a bomb in stock rescues the ship.", "Too late, and the ship is lost."});
  return img;
}

Image items_page() {
  Image img = page_base(3, "Items");
  struct Entry {
    ItemPicture picture;
    const char* what;
    const char* from;
  };
  lines(img, 60, 130, {"Touch an item to collect it:"});
  const Entry entries[] = {
      {ItemPicture::SmallPower, "small red P: shot power +0.07",
       "left by destroyed enemies, and by the boss between its attacks"},
      {ItemPicture::LargePower, "large gold P: shot power +0.25",
       "two are left where your ship is lost, to win back some power"},
      {ItemPicture::Heart, "green heart: HP +20", "left by the large enemy late in the stage"}};
  TextStyle from = note_style();
  for (int k = 0; k < 3; ++k) {
    // The item itself, at half size, centred where the text's line starts.
    const double y = 172.0 + 50 * k;
    composite(img, downsample(item_picture(entries[k].picture), 2), 80 - 12, int(y) - 12);
    lines(img, 104, y + 7, {entries[k].what});
    draw_text(img, entries[k].from, 106, y + 27, from);
  }
  lines(img, 60, 350,
        {"Hold slow movement to pull nearby items in.",
         "Fly into the top of the field to call every item to you."});
  return img;
}

Image graze_page() {
  Image img = page_base(4, "Grazing and the extra ship");
  orb(img, {90, 160}, 12, 2);
  orb(img, {130, 160}, 12, 3);
  lines(img, 160, 167, {"Only orange and violet bullets can be grazed."});
  lines(img, 60, 220,
        {"Let them pass close by the ship without touching it:",
         "orange counts 1, violet counts 2.", "Reach the goal shown on the right panel",
         "(100 on Normal, 500 on Hard) to earn an extra ship.",
         "That ship is earned once per game: after it,", "grazes no longer count."});
  return img;
}

Image difficulty_page() {
  Image img = page_base(5, "Difficulty");
  lines(img, 60, 140,
        {"Normal: the ship has 50 HP.", "  Grazing goal 100.", "",
         "Hard: the ship has 80 HP, but bullets hit harder:",
         "  pale blue ones turn green, green ones orange.",
         "  Enemies take longer to destroy. Grazing goal 500.", "",
         "Each ship starts with two bombs. Good luck!"});
  return img;
}

}  // namespace

void make_pages(AssetSink& out) {
  Image (*pages[PAGES])() = {controls, hp_page, items_page, graze_page, difficulty_page};
  for (int k = 0; k < PAGES; ++k) {
    std::string path = "img/title/title" + std::to_string(13 + k) + ".png";
    out.image(path, pages[k](), Channels::Rgb);
  }
}

}  // namespace assetgen
