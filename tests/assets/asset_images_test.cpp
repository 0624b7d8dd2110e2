// Every picture the game loads: present, decodable, of the size and cell grid the game cuts it
// into, and transparent where the game draws it with transparency.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "assets/asset_readers.h"
#include "fakes/language.h"
#include "shared/assets.h"

namespace {

// CHANNEL: has an alpha channel; ALPHA: also has see-through parts; SPRITE: also every cell's
// corners are see-through.
enum Alpha { OPAQUE, CHANNEL, ALPHA, SPRITE };

struct ImageCase {
  const char* path;
  int w, h;            // exact size, or 0 when the picture's size is free
  int cell_w, cell_h;  // cut into cells of this size (0: whole image)
  Alpha alpha;
};

const ImageCase kImages[] = {
    {"img/title/nowloading.png", 0, 0, 0, 0, OPAQUE},
    {"img/title/nowloading1.png", 0, 0, 0, 0, ALPHA},
    {"img/prayer/ship.png", 120, 180, 60, 60, SPRITE},
    {"img/prayer/bl_00.png", 0, 0, 0, 0, SPRITE},
    {"img/prayer/atari.png", 0, 0, 0, 0, SPRITE},
    {"img/enemy/0.png", 96, 32, 32, 32, SPRITE},
    {"img/enemy/1.png", 96, 32, 32, 32, SPRITE},
    {"img/enemy/2.png", 96, 32, 32, 32, SPRITE},
    {"img/boss/boss0.png", 0, 0, 0, 0, SPRITE},
    {"img/boss/hp.png", 0, 0, 0, 0, OPAQUE},
    {"img/boss/hp_boss.png", 0, 0, 0, 0, OPAQUE},
    {"img/bullet/b0.png", 190, 38, 38, 38, SPRITE},
    {"img/bullet/b1.png", 110, 22, 22, 22, SPRITE},
    {"img/bullet/b2.png", 70, 18, 14, 18, SPRITE},
    {"img/bullet/b3.png", 60, 18, 12, 18, SPRITE},
    {"img/item/p0.png", 0, 0, 0, 0, SPRITE},
    {"img/item/p1.png", 0, 0, 0, 0, SPRITE},
    {"img/item/p3.png", 0, 0, 0, 0, SPRITE},
    {"img/back/back0.png", 384, 576, 0, 0, OPAQUE},
    {"img/back/kotei0.png", 384, 448, 0, 0, CHANNEL},
    {"img/back/stage_clear_graph.png", 640, 480, 40, 40, OPAQUE},
    {"img/effect/hit_effect.png", 768, 96, 96, 96, SPRITE},
    {"img/effect/hit_effect1.png", 1920, 384, 192, 192, SPRITE},
    {"img/effect/bom0.png", 0, 0, 0, 0, SPRITE},
    {"img/num/2.png", 160, 18, 16, 18, SPRITE},
    {"img/board/10.png", 640, 16, 0, 0, OPAQUE},
    {"img/board/11.png", 32, 448, 0, 0, OPAQUE},
    {"img/board/12.png", 640, 16, 0, 0, OPAQUE},
    {"img/board/20.png", 224, 480, 0, 0, OPAQUE},
    {"img/board/gauge0.png", 0, 0, 0, 0, ALPHA},
    {"img/board/gauge1.png", 0, 0, 0, 0, ALPHA},
    {"img/board/bom_gauge0.png", 0, 0, 0, 0, SPRITE},
    {"img/board/zanki_gauge.png", 0, 0, 0, 0, SPRITE},
    {"img/board/menu0.png", 0, 0, 0, 0, ALPHA},
    {"img/board/menu1.png", 0, 0, 0, 0, ALPHA},
    {"img/board/menu2.png", 0, 0, 0, 0, ALPHA},
    {"img/board/menu3.png", 0, 0, 0, 0, ALPHA},
    {"img/board/menu4.png", 0, 0, 0, 0, ALPHA},
    {"img/board/menu5.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title0.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title1.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title2.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title3.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title4.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title5.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title6.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title7.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title8.png", 0, 0, 0, 0, OPAQUE},
    {"img/title/title9.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title10.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title11.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title12.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title13.png", 640, 480, 0, 0, OPAQUE},
    {"img/title/title14.png", 640, 480, 0, 0, OPAQUE},
    {"img/title/title15.png", 640, 480, 0, 0, OPAQUE},
    {"img/title/title16.png", 640, 480, 0, 0, OPAQUE},
    {"img/title/title17.png", 640, 480, 0, 0, OPAQUE},
    {"img/title/title18.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title19.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title20.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title21.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title22.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title23.png", 0, 0, 0, 0, ALPHA},
    {"img/title/title24.png", 0, 0, 0, 0, ALPHA},
};

void PrintTo(const ImageCase& c, std::ostream* os) {
  *os << c.path;
}

class ImageFiles : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ImageFiles, HasItsSizeCellsAndTransparency) {
  const ImageCase& c = GetParam();
  Png png = read_png(asset_path(c.path));
  ASSERT_TRUE(png.ok) << c.path;
  if (c.w > 0) {
    EXPECT_EQ(png.w, c.w);
    EXPECT_EQ(png.h, c.h);
  }
  // Every picture fits the 640 x 480 screen, except the cell sheets and the scrolling sky.
  if (c.cell_w == 0 && c.w == 0) {
    EXPECT_LE(png.w, 640);
    EXPECT_LE(png.h, 480);
    EXPECT_GT(png.w, 0);
  }
  if (c.cell_w > 0) {
    EXPECT_EQ(png.w % c.cell_w, 0);
    EXPECT_EQ(png.h % c.cell_h, 0);
  }
  if (c.alpha != OPAQUE) {
    EXPECT_TRUE(png.has_alpha);
  }
  if (c.alpha == ALPHA || c.alpha == SPRITE) {
    // Something in the picture is see-through, or the game would draw a box.
    int clear = 0;
    for (int y = 0; y < png.h; ++y)
      for (int x = 0; x < png.w; ++x) clear += png.alpha(x, y) < 128;
    EXPECT_GT(clear, 0);
  }
  if (c.alpha == SPRITE) {
    int cw = c.cell_w ? c.cell_w : png.w, ch = c.cell_h ? c.cell_h : png.h;
    for (int y = 0; y + ch <= png.h; y += ch)
      for (int x = 0; x + cw <= png.w; x += cw) {
        EXPECT_LT(png.alpha(x, y), 16) << "cell at " << x << "," << y;
        EXPECT_LT(png.alpha(x + cw - 1, y + ch - 1), 16) << "cell at " << x << "," << y;
      }
  }
}

std::vector<ImageCase> cell_sheets() {
  std::vector<ImageCase> out;
  for (const ImageCase& c : kImages)
    if (c.cell_w > 0) out.push_back(c);
  return out;
}

class CellSheets : public ::testing::TestWithParam<ImageCase> {};

// No cell is empty: every bullet colour, ship pose, tile and spark frame shows something.
TEST_P(CellSheets, EveryCellIsDrawn) {
  const ImageCase& c = GetParam();
  Png png = read_png(asset_path(c.path));
  ASSERT_TRUE(png.ok);
  for (int y = 0; y + c.cell_h <= png.h; y += c.cell_h)
    for (int x = 0; x + c.cell_w <= png.w; x += c.cell_w) {
      int lit = 0;
      for (int j = 0; j < c.cell_h; ++j)
        for (int i = 0; i < c.cell_w; ++i) {
          const uint8_t* p = png.px(x + i, y + j);
          lit += p[3] > 64 && (p[0] + p[1] + p[2]) > 60;
        }
      EXPECT_GT(lit, 0) << c.path << " cell at " << x << "," << y;
    }
}

std::string case_name(const ::testing::TestParamInfo<ImageCase>& info) {
  return case_name_of(info.param.path);
}

INSTANTIATE_TEST_SUITE_P(Generated, ImageFiles, ::testing::ValuesIn(kImages), case_name);
INSTANTIATE_TEST_SUITE_P(Generated, CellSheets, ::testing::ValuesIn(cell_sheets()), case_name);

// The stage sky is drawn as two copies stacked 576 px apart: its bottom row runs straight into
// its top row, no more different than any two neighbouring rows.
TEST(StageSky, BottomRowContinuesIntoTopRow) {
  Png png = read_png(asset_path("img/back/back0.png"));
  ASSERT_TRUE(png.ok);
  auto row_difference = [&](int a, int b) {
    double sum = 0;
    for (int x = 0; x < png.w; ++x)
      for (int k = 0; k < 3; ++k) sum += std::abs(png.px(x, a)[k] - png.px(x, b)[k]);
    return sum / (png.w * 3);
  };
  double typical = 0;
  for (int y = 0; y + 1 < png.h; ++y) typical += row_difference(y, y + 1);
  typical /= png.h - 1;
  double seam = row_difference(png.h - 1, 0);
  EXPECT_LT(seam, 2.5 * typical + 1.0) << "typical neighbour difference " << typical;
  // A picture whose rows barely differ would pass anything: the sky does have structure.
  EXPECT_GT(row_difference(0, png.h / 2), seam);
}

#ifdef ZENTAROK_ASSET_LAYOUT
// Every picture with words comes in Japanese too, at the same place under the Japanese folder: the
// same size and transparency, with other words in it. Only the HUD's board, part of the play's
// picture, keeps its words in every language.
TEST(JapanesePictures, EveryPictureWithWordsHasItsTwin) {
  std::set<std::string> with_words;
  FILE* f = fopen(ZENTAROK_ASSET_LAYOUT, "r");
  ASSERT_NE(f, nullptr);
  char path[256], kind[32];
  double x0, y0, x1, y1;
  while (fscanf(f, "%255s %31s %lf %lf %lf %lf", path, kind, &x0, &y0, &x1, &y1) == 6)
    if (std::string(kind) == "words") with_words.insert(path);
  fclose(f);
  const std::string japanese = JAPANESE_PICTURE_FOLDER;
  int twins = 0;
  for (const std::string& english : with_words) {
    if (english.rfind(japanese, 0) == 0 || english == HUD_BOARD_PICTURE) continue;
    const std::string twin = japanese + english.substr(std::strlen(PICTURE_FOLDER));
    EXPECT_EQ(with_words.count(twin), 1u) << twin << " lays out no words";
    const Png a = read_png(asset_path(english)), b = read_png(asset_path(twin));
    ASSERT_TRUE(a.ok) << english;
    ASSERT_TRUE(b.ok) << twin;
    EXPECT_EQ(a.w, b.w) << twin;
    EXPECT_EQ(a.h, b.h) << twin;
    EXPECT_EQ(a.has_alpha, b.has_alpha) << twin;
    EXPECT_NE(a.rgba, b.rgba) << twin << " is the English picture";
    ++twins;
  }
  // The menus' labels, headings and the five instruction pages at least.
  EXPECT_GE(twins, 20);
}
#endif

}  // namespace
