// The game's icon: the ship on a small rounded patch of night sky. img/icon.png is the window's
// icon; the copies under icons/hicolor/ are installed for the desktop's menus and docks.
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

}  // namespace

void make_icons(AssetSink& out) {
  const Image full = icon();
  out.image("img/icon.png", full, Channels::Rgba);
  for (int size : THEME_SIZES) {
    const std::string dir = std::to_string(size) + "x" + std::to_string(size);
    out.image("icons/hicolor/" + dir + "/apps/zentarok.png",
              size == ICON_SIZE ? full : downsample(full, ICON_SIZE / size), Channels::Rgba);
  }
}

}  // namespace assetgen
