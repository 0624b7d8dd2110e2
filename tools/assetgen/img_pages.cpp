// The five instruction pages, full screen, in each language: controls, HP and the hit window,
// items, grazing, and the difficulties.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art.h"
#include "image_families.h"

namespace assetgen {

namespace {

// Sizes the function table in make_pages and supplies the total shown in each footer. The number
// each page function passes to page_base is written by hand, from 1 to PAGES.
constexpr int PAGES = 5;
// The panel the words stand on; no line may run past its inside edge.
constexpr Box PANEL = {24, 20, 616, 456};
// Words may reach as far as x = 616 - 8 = 608; make_pages refuses a box that ends beyond that.
constexpr double PANEL_INSIDE = 8;

TextStyle body_style() {
  TextStyle s;
  s.size = 19;
  s.top = hex(0xffffff);
  s.bottom = hex(0xd8e0ff);
  s.edge = hex(0x0a0620, 0.8f);
  s.edge_width = 1.5f;
  return s;
}

// Starts from body_style, so a change to the edge there also reaches the footers and the small
// notes.
TextStyle note_style() {
  TextStyle s = body_style();
  s.size = 15;
  s.top = s.bottom = hex(0xb8c4f0);
  return s;
}

// One page being drawn: its picture, its language, and the areas its words take.
struct Page {
  Image img;
  Language language;
  // One box per text() call, in drawing order, with the heading and footer included. Key cap
  // legends are drawn straight into the picture and leave no box here.
  std::vector<Box> words;

  // Writes words in the page's language with the left end of the baseline at (x, y).
  void text(const Words& w, double x, double y, const TextStyle& s) {
    words.push_back(draw_text(img, w.in(language), x, y, s));
  }
  // y is the baseline of the first entry and step the distance to the next: three entries from y =
  // 330 land on 330, 358 and 386. Nothing wraps, so a long sentence has to be split into several
  // entries.
  void lines(double x, double y, const std::vector<Words>& text_lines, double step = 28) {
    for (const Words& t : text_lines) {
      text(t, x, y, body_style());
      y += step;
    }
  }
};

// Builds what the pages share, working from back to front: sky, darkening, panel, heading, rule,
// footer. The darkening multiplies every pixel already in the picture, so it must stay ahead of
// the panel and the text or they would be dimmed too.
Page page_base(int number, const Words& heading, Language language) {
  Page page{Image(640, 480), language, {}};
  Image& img = page.img;
  // Adding the page number gives each page its own value here, 61 to 65.
  night_sky(img, 60 + number, false, 0.8f, 0.7f);
  // Darken so the text reads clearly.
  for (Rgba& p : img.px) p = {p.r * 0.6f, p.g * 0.6f, p.b * 0.6f, 1};
  panel(img, PANEL, hex(0x8a9cff, 0.7f), 0.55f);
  page.text(heading, 48, 70, label_style(34));
  // The box is given as a centre and half sizes, so the rule spans 320 - 272 = 48 to 592. It
  // starts under the heading's left edge and fades out toward the right.
  fill(img, rounded_box({320, 84}, {272, 0.8}, 0.8),
       linear({48, 0}, hex(0xa0b8ff, 0.9f), {592, 0}, hex(0xa0b8ff, 0.0f)));
  // Both languages are formatted and page.text picks one. snprintf cuts off whatever does not fit,
  // and kana take three bytes each in UTF-8, so the Japanese footer needs more room than its
  // length on screen suggests.
  char english[96], japanese[96];
  std::snprintf(english, sizeof english, "Page %d / %d      <- ->  turn pages      X  back", number,
                PAGES);
  std::snprintf(japanese, sizeof japanese, "%d / %d ページ　　←→：ページをめくる　　X：戻る",
                number, PAGES);
  page.text({english, japanese}, 48, 440, note_style());
  return page;
}

// A keyboard key cap with its legend (the same in every language: it is what the key says), left
// edge at x, centred on y.
double keycap(Image& img, double x, double y, const std::string& legend) {
  // The cap grows with its legend but is never narrower than 30: a legend 40 wide gives 58, one 5
  // wide gives 30. The right edge is returned so that the caller can place the next cap after it.
  TextStyle s = body_style();
  s.size = 17;
  // The legend is dark on a light cap, so the outline inherited from the body style is made fully
  // transparent.
  s.edge.a = 0;
  s.top = s.bottom = hex(0x1a1440);
  double w = std::max(30, text_width(legend, s) + 18);
  Sdf cap = rounded_box({x + w / 2, y}, {w / 2, 15}, 5);
  // The dark shape is 1.5 larger all round and goes down first; the cap then covers all but its
  // rim.
  fill(img, grow(cap, 1.5), solid(hex(0x0a0820)));
  fill(img, cap, linear({0, y - 15}, hex(0xffffff), {0, y + 15}, hex(0xb0b8e0)));
  draw_text_centred(img, legend, x + w / 2, y + 6, s);
  return x + w;
}

// A danger-coloured orb like the bullets, for the pages' legends.
void orb(Image& img, Vec2 c, double r, int cls) {
  // cls picks the colour: classes below 4 use their danger colour throughout, while class 4 keeps
  // it only for the glow and takes its edge from the hue wheel.
  Rgba rim = danger_color(cls);
  glow(img, circle(c, r), scale(rim, 0.6f), r * 0.4, Blend::Add);
  // t is 0 at the centre and 1 at the rim. The orb is white up to 0.45 and reaches its edge colour
  // at 0.8, so with r = 11 the white core is about 5 wide from the centre and the full colour
  // begins at 8.8. The angle is divided by TAU and shifted by 0.5 to run from 0 to 1 around the
  // orb.
  fill(img, circle(c, r), [=](Vec2 p) {
    double t = length(p - c) / r;
    Rgba edge = cls < 4 ? rim : hue_color(std::atan2(p.y - c.y, p.x - c.x) / TAU + 0.5);
    return gradient_at({{0, hex(0xffffff)}, {0.45, hex(0xffffff)}, {0.8, edge}, {1, edge}}, t);
  });
}

Page controls(Language language) {
  Page page = page_base(1, {"Controls", "操作方法"}, language);
  struct Row {
    std::vector<std::string> keys;
    Words what;
  };
  // Each row lists its key caps from left to right, followed by the one description they share.
  const Row rows[] = {
      {{"\xE2\x86\x90", "\xE2\x86\x91", "\xE2\x86\x93", "\xE2\x86\x92"},
       {"Move the ship", "自機の移動"}},
      {{"Z"}, {"Shot (hold to keep firing)", "ショット（押し続けて連射）"}},
      {{"X"}, {"Bomb: clears every bullet", "ボム：弾をすべて消す"}},
      {{"Left Shift"}, {"Slow movement, shows the hit core", "低速移動（当たり判定が見える）"}},
      {{"Space", "Esc"}, {"Pause", "一時停止"}},
  };
  double y = 130;
  for (const Row& r : rows) {
    double x = 60;
    // x moves to the right edge of the new cap plus a gap of 8. Four caps of the minimum width end
    // at 204, clear of the descriptions, which start at 270 whatever the keys take up.
    for (const std::string& k : r.keys) x = keycap(page.img, x, y, k) + 8;
    page.lines(270, y + 7, {r.what});
    y += 52;
  }
  // With a single entry the step is never used, hence the 0.
  page.lines(60, 400,
             {{"A joypad works too: set its buttons under Options.",
               "ジョイパッドも使えます。ボタンはオプションで設定します。"}},
             0);
  return page;
}

Page hp_page(Language language) {
  Page page = page_base(2, {"HP and the hit window", "HPと被弾の猶予"}, language);
  // The order matters: the index k selects both the line here and the class that orb() draws, so
  // each description must stand at the number of its colour.
  const Words names[] = {
      {"pale blue: light, HP -1", "水色：軽い弾、HP -1"},
      {"green: medium, HP -3", "緑：中くらいの弾、HP -3"},
      {"orange: heavy, HP -5", "橙：重い弾、HP -5"},
      {"violet: a hit at once, whatever your HP", "紫：HPに関係なく一撃で被弾"},
      {"rainbow: one of these, by chance", "虹色：上のどれかになる（運しだい）"}};
  for (int k = 0; k < 5; ++k) {
    // The orbs sit at y = 134 to 270, and each baseline lies 7 lower so that the words look
    // centred beside the orb.
    orb(page.img, {76, 134.0 + 34 * k}, 11, k);
    page.lines(100, 141.0 + 34 * k, {names[k]});
  }
  page.lines(60, 330,
             {{"When a hit would use up your HP, the field goes dark:",
               "HPが尽きる弾に当たると、画面が暗くなります。"},
              {"press X at once: a bomb in stock rescues the ship.",
               "すぐにXを押せば、残っているボムで自機が助かります。"},
              {"Too late, and the ship is lost.", "間に合わなければ、自機を1機失います。"}});
  return page;
}

Page items_page(Language language) {
  Page page = page_base(3, {"Items", "アイテム"}, language);
  struct Entry {
    ItemPicture picture;
    Words what;
    Words from;
  };
  page.lines(60, 130, {{"Touch an item to collect it:", "アイテムは触れると取れます："}});
  // The loop below counts to 3 by hand, so a new entry needs a new bound there and room above the
  // lines that start at y = 350.
  const Entry entries[] = {
      {ItemPicture::SmallPower,
       {"small red P: shot power +0.07", "小さな赤いP：ショットパワー +0.07"},
       {"left by destroyed enemies, and by the boss between its attacks",
        "倒した敵と、攻撃の合間のボスが落とします"}},
      {ItemPicture::LargePower,
       {"large gold P: shot power +0.25", "大きな金色のP：ショットパワー +0.25"},
       {"two are left where your ship is lost, to win back some power",
        "自機を失った場所に2個出ます。パワーを取り戻しましょう"}},
      {ItemPicture::Heart,
       {"green heart: HP +20", "緑のハート：HP +20"},
       {"left by the large enemy late in the stage", "ステージ後半の大きな敵が落とします"}}};
  for (int k = 0; k < 3; ++k) {
    // The item itself, at half size, centred where the text's line starts.
    const double y = 172.0 + 50 * k;
    // composite is given the top left corner, so 12, half of a 24-pixel picture, is taken off both
    // coordinates. A different item size would need a different offset.
    composite(page.img, downsample(item_picture(entries[k].picture), 2), 80 - 12, int(y) - 12);
    page.lines(104, y + 7, {entries[k].what});
    page.text(entries[k].from, 106, y + 27, note_style());
  }
  page.lines(60, 350,
             {{"Hold slow movement to pull nearby items in.",
               "低速移動の間は、近くのアイテムを引き寄せます。"},
              {"Fly into the top of the field to call every item to you.",
               "画面の上のほうへ行くと、すべてのアイテムが集まります。"}});
  return page;
}

Page graze_page(Language language) {
  Page page = page_base(4, {"Grazing and the extra ship", "グレイズと残機の追加"}, language);
  // Classes 2 and 3 are the orange and violet of the HP page, the two colours the text beside them
  // names.
  orb(page.img, {90, 160}, 12, 2);
  orb(page.img, {130, 160}, 12, 3);
  page.lines(160, 167,
             {{"Only orange and violet bullets can be grazed.",
               "グレイズできるのは橙と紫の弾だけです。"}});
  page.lines(60, 220,
             {{"Let them pass close by the ship without touching it:",
               "弾に触れずに、自機のすぐそばを通すと："},
              {"orange counts 1, violet counts 2.", "橙は1、紫は2と数えます。"},
              {"Reach the goal shown on the right panel", "右のパネルに出ている目標に届くと"},
              {"(100 on Normal, 500 on Hard) to earn an extra ship.",
               "（ノーマル100、ハード500）残機が1機増えます。"},
              {"That ship is earned once per game: after it,",
               "増えるのは1ゲームに1回だけです。そのあとは"},
              {"grazes no longer count.", "グレイズを数えません。"}});
  return page;
}

Page difficulty_page(Language language) {
  Page page = page_base(5, {"Difficulty", "難易度"}, language);
  // An empty pair still advances y by one step, which makes the blank line between the paragraphs.
  // It also goes through text() like any other line and so adds a box to words.
  page.lines(60, 140,
             {{"Normal: the ship has 50 HP.", "ノーマル：自機のHPは50。"},
              {"  Grazing goal 100.", "　グレイズの目標は100。"},
              {"", ""},
              {"Hard: the ship has 80 HP, but bullets hit harder:",
               "ハード：自機のHPは80。ただし弾が重くなります："},
              {"  pale blue ones turn green, green ones orange.",
               "　水色の弾は緑に、緑の弾は橙になります。"},
              {"  Enemies take longer to destroy. Grazing goal 500.",
               "　敵も倒しにくくなります。グレイズの目標は500。"},
              {"", ""},
              {"Each ship starts with two bombs. Good luck!",
               "どの自機もボム2個で始まります。健闘を祈ります！"}});
  return page;
}

}  // namespace

// The table's order decides the file numbers: k = 0 becomes title13.png and k = 4 title17.png, in
// every language. It should follow the numbers the page functions give to page_base, or a footer
// would disagree with its place in the sequence.
void make_pages(AssetSink& out) {
  Page (*pages[PAGES])(Language) = {controls, hp_page, items_page, graze_page, difficulty_page};
  for (const auto& [language, code, name] : LANGUAGES)
    for (int k = 0; k < PAGES; ++k) {
      const std::string path =
          picture_path("img/title/title" + std::to_string(13 + k) + ".png", language);
      const Page page = pages[k](language);
      out.image(path, page.img, Channels::Rgb);
      // Every box is noted under the picture's path, and then its right edge is tested, so an
      // overlong translation is reported for the one language and page it occurs in.
      for (const Box& w : page.words) {
        out.note(path, "words", w);
        if (w.x1 > PANEL.x1 - PANEL_INSIDE)
          out.refuse(path, "a line runs past the panel's right edge");
      }
    }
}

}  // namespace assetgen
