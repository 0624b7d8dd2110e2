/*
 * Lays pictures out in rows on one sheet and saves it as an opaque PNG. Positions are worked out
 * in a first pass, because the sheet's height must be known before it can be allocated; a second
 * pass draws each picture and its caption at the stored place.
 */
#include "preview.h"

#include <algorithm>

#include "text.h"

namespace assetgen {

namespace {

constexpr int SHEET_W = 2000;
constexpr int GAP = 12;
constexpr int CAPTION = 16;
// Wide pictures are shown at half size so the sheet stays a manageable size.
constexpr int MAX_SHOWN_W = 980;

}  // namespace

bool write_preview(const std::string& path, const std::vector<AssetSink::Written>& images) {
  struct Placed {
    const AssetSink::Written* item;
    int x, y, factor;
  };
  std::vector<Placed> placed;
  int x = GAP, y = GAP, row_h = 0;
  for (const AssetSink::Written& w : images) {
    int f = w.img.w > MAX_SHOWN_W ? 2 : 1;
    // A cell is at least 150 pixels wide to give the caption room, and 16 taller than its picture.
    int iw = std::max(w.img.w / f, 150), ih = w.img.h / f + CAPTION;
    // The row breaks before a cell that would cross the right margin.
    if (x + iw + GAP > SHEET_W) {
      x = GAP;
      y += row_h + GAP;
      row_h = 0;
    }
    // Keeps a pointer into images, which outlives this list.
    placed.push_back({&w, x, y, f});
    x += iw + GAP;
    row_h = std::max(row_h, ih);
  }
  // The last row never wrapped, so its height is added here.
  int sheet_h = y + row_h + GAP;
  Image sheet(SHEET_W, sheet_h);
  for (int j = 0; j < sheet_h; ++j)
    for (int i = 0; i < SHEET_W; ++i) {
      float v = ((i / 8 + j / 8) & 1) ? 0.42f : 0.55f;
      sheet.at(i, j) = rgb(v, v, v);
    }
  TextStyle caption;
  caption.size = 12;
  caption.top = caption.bottom = hex(0xffffff);
  caption.edge = hex(0x000000);
  caption.edge_width = 1;
  for (const Placed& p : placed) {
    const Image& src = p.item->img;
    Image shown = p.factor == 1 ? src : downsample(src, p.factor);
    composite(sheet, shown, p.x, p.y + CAPTION);
    draw_text(sheet, p.item->path, p.x, p.y + 12, caption);
  }
  return write_png(path, sheet, Channels::Rgb);
}

}  // namespace assetgen
