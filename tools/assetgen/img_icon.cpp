// The game's icon: the ship on a small rounded patch of night sky. img/icon.png is the window's
// icon; the copies under icons/hicolor/ are installed for the desktop's menus and docks, beside
// the icon of a replay file: a sheet with a corner turned down, the game's icon on it and a
// play mark.
#include "art.h"
#include "image_families.h"

namespace assetgen {

namespace {

constexpr int ICON_SIZE = 64;
// The sizes installed into the icon theme: the drawing itself and its halves and quarter.
constexpr int THEME_SIZES[] = {16, 32, 64};

Image icon() {
  constexpr int S = ICON_SIZE;
  Image img(S, S);
  fill(img, rounded_box({S / 2.0, S / 2.0}, {S / 2.0 - 1, S / 2.0 - 1}, 11),
       linear({0, 0}, hex(0x2a1a6a), {0, double(S)}, hex(0x070521)));
  light(img, {S * 0.35, S * 0.7}, S * 0.3, hex(0x6a2aaa, 0.5f));
  light(img, {S * 0.8, S * 0.2}, 1.2, hex(0xffffff, 0.9f));
  light(img, {S * 0.15, S * 0.25}, 0.9, hex(0xffffff, 0.8f));
  ship_picture(img, {S / 2.0, S / 2.0 + 1}, 1.0);
  return img;
}

Image replay_document(const Image& game_icon) {
  constexpr int S = ICON_SIZE;
  constexpr double FOLD = 14;
  constexpr double LEFT = 7, RIGHT = S - 7, TOP = 2, BOTTOM = S - 2;
  Image img(S, S);
  const Sdf sheet =
      subtract(rounded_box({S / 2.0, S / 2.0}, {(RIGHT - LEFT) / 2, (BOTTOM - TOP) / 2}, 3),
               polygon({{RIGHT - FOLD, TOP - 1}, {RIGHT + 1, TOP - 1}, {RIGHT + 1, TOP + FOLD}}));
  fill(img, grow(sheet, 1), solid(hex(0x4a3a7a)));
  fill(img, sheet, linear({0, 0}, hex(0xf4f2fb), {0, double(S)}, hex(0xd6d2e8)));
  fill(img, polygon({{RIGHT - FOLD, TOP}, {RIGHT - FOLD, TOP + FOLD}, {RIGHT, TOP + FOLD}}),
       solid(hex(0xb4aed0)));
  // The game's icon at half size in the sheet's lower part, the play mark over its corner.
  const Image small = downsample(game_icon, 2);
  composite(img, small, S / 2 - small.w / 2, S - small.h - 8);
  const Vec2 mark{S / 2.0 + 10, S - 14.0};
  fill(img, circle(mark, 8), solid(hex(0x1a1240)));
  fill(img, circle(mark, 6.5), solid(hex(0xffd84a)));
  fill(img, polygon({{mark.x - 2.5, mark.y - 4}, {mark.x + 4, mark.y}, {mark.x - 2.5, mark.y + 4}}),
       solid(hex(0x1a1240)));
  // Lines of "text" above it, as a document's icon has.
  for (int k = 0; k < 3; ++k) {
    const double y = 12 + 5 * k;
    const double end = k == 0 ? RIGHT - FOLD - 4 : RIGHT - 8;
    fill(img, capsule({LEFT + 7, y}, {end, y}, 1.1), solid(hex(0x8a82b0)));
  }
  return img;
}

// The picture at each size the icon theme gets, under icons/hicolor/NxN/`context`/`name`.png.
void theme_icons(AssetSink& out, const Image& full, const char* context, const char* name) {
  for (int size : THEME_SIZES) {
    const std::string dir = std::to_string(size) + "x" + std::to_string(size);
    out.image("icons/hicolor/" + dir + "/" + context + "/" + name + ".png",
              size == ICON_SIZE ? full : downsample(full, ICON_SIZE / size), Channels::Rgba);
  }
}

}  // namespace

void make_icons(AssetSink& out) {
  const Image full = icon();
  out.image("img/icon.png", full, Channels::Rgba);
  theme_icons(out, full, "apps", "zentarok");
  // The name the desktop looks for from the replay files' type (its slash made a dash).
  theme_icons(out, replay_document(full), "mimetypes", "application-x-zentarok-replay");
}

}  // namespace assetgen
