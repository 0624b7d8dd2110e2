// The title picture, menu labels, the cursor bar and the loading screen.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "image_families.h"
#include "rng.h"

namespace assetgen {

namespace {

constexpr int ITEM_W = 300, ITEM_H = 44, ITEM_TEXT = 28;
// Japanese glyphs fill more of their em than Latin capitals do: a smaller size looks as large and
// keeps clear of the cursor bar's highlight lines.
constexpr int ITEM_TEXT_JAPANESE = 24;
// The options, volume and button screens draw their items at the cursor bar's own x, so the
// words start LABEL_PAD in from the bar's left end, clear of its arrow (ARROW_X0..ARROW_X1).
// The pause menus draw their items 35 px right of the bar and need less.
constexpr int LABEL_PAD = 24, PAUSE_LABEL_PAD = 16;
// The options screen draws the volume item 10 px left of its other items.
constexpr int VOLUME_LABEL_PAD = LABEL_PAD + 10;
// The pause menu's bar stops 5 px past the screen's left edge, so the arrow starts after that.
constexpr double ARROW_X0 = 6, ARROW_X1 = 14, ARROW_HALF_H = 7;
// The difficulty items' captions line up in a column after the names.
constexpr int CAPTION_X = 170;
// Highlight lines along the bar's top and bottom, and how far they reach.
constexpr double TOP_LINE_Y = 4, BOTTOM_LINE_Y = ITEM_H - 4.0, LINE_W = 300;

// The title picture, shown at half size in the upper right of the title screen. Everything
// fades out before the picture's edges, so it melts into the black screen around it.
Label title_picture(const char* motto) {
  Label out{Image(440, 300), {}, {}};
  Image& img = out.img;
  Vec2 c = {220, 140};
  // A soft violet nebula behind the name.
  light(img, c, 110, hex(0x4a2aa0, 0.55f), Blend::Over);
  light(img, c + Vec2{50, 30}, 65, hex(0x1a6ab0, 0.35f), Blend::Over);
  Image ringl(440, 300);
  fill(ringl, ring(c, 118, 1.5), solid(hex(0xffd890, 0.8f)));
  fill(ringl, ring(c, 108, 0.8), solid(hex(0xc8a8ff, 0.7f)));
  for (int k = 0; k < 48; ++k) {
    Vec2 d = rotate({0, -1}, k * TAU / 48);
    fill(ringl, capsule(c + d * 110, c + d * (k % 4 ? 114 : 124), 0.8), solid(hex(0xffd890, 0.8f)));
  }
  add_glow(img, ringl, 3, 0.8f);
  composite(img, ringl, 0, 0);
  TextStyle name;
  name.size = 80;
  name.embolden = 3.0f;
  name.top = hex(0xffffff);
  name.bottom = hex(0x8ac8ff);
  name.edge = hex(0x140a48);
  name.edge_width = 4.5f;
  name.glow = hex(0x8a70ff, 1.0f);
  name.glow_sigma = 10;
  name.tracking = 2;
  draw_text_centred(img, "Zentarok", 220, 164, name);
  TextStyle sub = label_style(22);
  sub.top = hex(0xfff0d0);
  sub.bottom = hex(0xffc870);
  sub.glow = hex(0xff9040, 0.6f);
  out.words = draw_text_centred(img, motto, 220, 214, sub);
  glint(img, {80, 70}, 20, hex(0xfff4e0));
  glint(img, {362, 214}, 14, hex(0xd0e0ff));
  glint(img, {330, 56}, 9, hex(0xffffff));
  // Fade to nothing over the outer 40 px (20 px on screen).
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      double e = std::min({x + 0.5, img.w - x - 0.5, y + 0.5, img.h - y - 0.5}) / 40.0;
      double k = std::clamp(e, 0.0, 1.0);
      img.at(x, y) = scale(img.at(x, y), float(k * k * (3 - 2 * k)));
    }
  return out;
}

// A band of night sky that drifts behind the menu, drawn opaque: its edges fade to black so
// it melts into the black title screen.
Image drifting_sky() {
  Image img(400, 150);
  night_sky(img, 41, false, 1.3f, 1.4f);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      double ex = std::min(x + 0.5, img.w - x - 0.5) / 60.0,
             ey = std::min(y + 0.5, img.h - y - 0.5) / 40.0;
      double k = std::clamp(std::min(ex, ey), 0.0, 1.0);
      img.at(x, y) = scale(img.at(x, y), float(k * k * (3 - 2 * k)));
      img.at(x, y).a = 1;
    }
  return img;
}

// A crescent moon with a few sparkles, laid over the drifting sky.
Image moon() {
  Image img(320, 200);
  Vec2 c = {200, 80};
  light(img, c, 46, hex(0xfff0c0, 0.35f), Blend::Over);
  Sdf crescent = subtract(circle(c, 30), circle(c + Vec2{13, -8}, 27));
  Image sil(320, 200);
  fill(sil, crescent, solid(hex(0xfff0c0)));
  add_glow(img, sil, 5, 0.9f);
  fill(img, crescent, linear(c + Vec2{-30, -20}, hex(0xffffff), c + Vec2{10, 30}, hex(0xffd890)));
  glint(img, {120, 40}, 10, hex(0xffffff));
  glint(img, {270, 150}, 7, hex(0xd0e0ff));
  glint(img, {60, 130}, 5, hex(0xfff0d0));
  return img;
}

Image cursor_bar(AssetSink& out, const std::string& path) {
  Image img(320, ITEM_H);
  fill(img, rounded_box({160, ITEM_H / 2.0}, {160, ITEM_H / 2.0 - 3}, 6), [](Vec2 p) {
    double t = p.x / 320.0;
    return gradient_at(
        {{0, hex(0x50a0ff, 0.75f)}, {0.45, hex(0x6a50ff, 0.45f)}, {1, hex(0x6a50ff, 0.0f)}}, t);
  });
  fill(img, rounded_box({LINE_W / 2, BOTTOM_LINE_Y}, {LINE_W / 2, 0.8}, 0.8),
       linear({0, 0}, hex(0xffffff, 0.9f), {LINE_W, 0}, hex(0xa0c0ff, 0.0f)));
  fill(img, rounded_box({LINE_W / 2, TOP_LINE_Y}, {LINE_W / 2, 0.5}, 0.5),
       linear({0, 0}, hex(0xffffff, 0.5f), {LINE_W, 0}, hex(0xa0c0ff, 0.0f)));
  out.note(path, "line", {0, TOP_LINE_Y - 1, LINE_W, TOP_LINE_Y + 1});
  out.note(path, "line", {0, BOTTOM_LINE_Y - 1.3, LINE_W, BOTTOM_LINE_Y + 1.3});
  // An arrowhead at the left end points at the item.
  const double mid = ITEM_H / 2.0;
  fill(img,
       polygon({{ARROW_X0, mid - ARROW_HALF_H}, {ARROW_X1, mid}, {ARROW_X0, mid + ARROW_HALF_H}}),
       solid(hex(0xffffff, 0.95f)));
  out.note(path, "arrow",
           {ARROW_X0 - 1, mid - ARROW_HALF_H - 1, ARROW_X1 + 1, mid + ARROW_HALF_H + 1});
  return img;
}

Label loading_text(const char* words) {
  Label out{Image(240, 40, hex(0x000000)), {}, {}};
  TextStyle s = label_style(22);
  out.words = draw_text(out.img, words, 12, 28, s);
  for (Rgba& p : out.img.px) p.a = 1;
  return out;
}

Image loading_spinner() {
  Image img(48, 48);
  Vec2 c = {24, 24};
  for (int k = 0; k < 12; ++k) {
    Vec2 d = rotate({0, -1}, k * TAU / 12);
    float a = 0.15f + 0.85f * k / 11.0f;
    fill(img, capsule(c + d * 12, c + d * 19, 2.0),
         solid(mix(hex(0x6a50ff, a), hex(0xffffff, a), a)));
  }
  return img;
}

}  // namespace

void make_menus(AssetSink& out) {
  struct LabelFile {
    const char* path;
    int w;
    Words text;
    Words caption;
    int pad;
  };
  const Words none = {"", ""};
  const LabelFile labels[] = {
      {"img/title/title1.png", ITEM_W, {"Start", "スタート"}, none, LABEL_PAD},
      {"img/title/title2.png", ITEM_W, {"Exit", "終了"}, none, LABEL_PAD},
      {"img/title/title4.png",
       400,
       {"Normal", "ノーマル"},
       {"HP 50 - a first flight", "HP 50 - はじめての飛行に"},
       LABEL_PAD},
      {"img/title/title5.png",
       400,
       {"Hard", "ハード"},
       {"HP 80 - heavier bullets", "HP 80 - 弾がより重い"},
       LABEL_PAD},
      {"img/title/title6.png", ITEM_W, {"Button Config", "ボタン設定"}, none, LABEL_PAD},
      {"img/title/title7.png", ITEM_W, {"Options", "オプション"}, none, LABEL_PAD},
      {"img/title/title10.png", ITEM_W, {"Volume", "音量"}, none, VOLUME_LABEL_PAD},
      {"img/title/title11.png", 210, {"Music", "音楽"}, none, LABEL_PAD},
      {"img/title/title12.png", 210, {"Effects", "効果音"}, none, LABEL_PAD},
      {"img/title/title18.png", ITEM_W, {"Instructions", "遊び方"}, none, LABEL_PAD},
      {"img/title/title19.png", ITEM_W, {"Practice", "練習"}, none, LABEL_PAD},
      {"img/title/title20.png", ITEM_W, {"Replays", "リプレイ"}, none, LABEL_PAD},
      {"img/title/title21.png", ITEM_W, {"Records", "記録"}, none, LABEL_PAD},
      {"img/title/title22.png", ITEM_W, {"Keyboard", "キーボード"}, none, LABEL_PAD},
      {"img/title/title23.png", ITEM_W, {"Display", "画面"}, none, LABEL_PAD},
      {"img/title/title24.png", ITEM_W, {"Language", "言語"}, none, LABEL_PAD},
      {"img/board/menu1.png", 260, {"Resume", "再開"}, none, PAUSE_LABEL_PAD},
      {"img/board/menu2.png", 260, {"Retry", "もう一度"}, none, PAUSE_LABEL_PAD},
      {"img/board/menu3.png", 260, {"Title", "タイトルへ"}, none, PAUSE_LABEL_PAD},
      {"img/board/menu4.png", 260, {"Yes", "はい"}, none, PAUSE_LABEL_PAD},
      {"img/board/menu5.png", 260, {"No", "いいえ"}, none, PAUSE_LABEL_PAD},
  };
  const Words motto = {"- night-sky bullet curtain -", "― 夜空の弾幕 ―"};
  const Words heading = {"Select Difficulty", "難易度選択"};
  const Words loading = {"Now Loading...", "読み込み中…"};
  for (const auto& [language, code, name] : LANGUAGES) {
    const std::string loading_path = picture_path("img/title/nowloading.png", language);
    const Label loading_label = loading_text(loading.in(language));
    out.image(loading_path, loading_label.img, Channels::Rgb);
    out.note(loading_path, "words", loading_label.words);
    const std::string title_path = picture_path("img/title/title0.png", language);
    const Label title = title_picture(motto.in(language));
    out.image(title_path, title.img, Channels::Rgba);
    out.note(title_path, "words", title.words);
    for (const LabelFile& l : labels) {
      const std::string path = picture_path(l.path, language);
      const char* caption = l.caption.in(language);
      const int size = language == Language::JAPANESE ? ITEM_TEXT_JAPANESE : ITEM_TEXT;
      Label made = label(l.w, ITEM_H, l.text.in(language), size, l.pad, caption, CAPTION_X);
      out.image(path, made.img, Channels::Rgba);
      out.note(path, "words", made.words);
      if (*caption) out.note(path, "words", made.caption);
      // Words cut off at the picture's edge would be read wrong.
      const Box& last = *caption ? made.caption : made.words;
      if (last.x1 > l.w) out.refuse(path, "its words run past the picture's right edge");
    }
    const std::string path = picture_path("img/title/title3.png", language);
    Label made = label(400, 60, heading.in(language), 38, 10);
    out.image(path, made.img, Channels::Rgba);
    out.note(path, "words", made.words);
  }
  out.image("img/title/title8.png", drifting_sky(), Channels::Rgb);
  out.image("img/title/title9.png", moon(), Channels::Rgba);
  out.image("img/board/menu0.png", cursor_bar(out, "img/board/menu0.png"), Channels::Rgba);
  out.image("img/title/nowloading1.png", loading_spinner(), Channels::Rgba);
}

}  // namespace assetgen
