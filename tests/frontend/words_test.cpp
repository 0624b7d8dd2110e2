// Every screen speaks the language chosen: walked in English and in Japanese through the main loop,
// with the pictures loaded as the game loads them and the built catalogues, each screen's words
// drawn with the font and its pictures with words in them must be that language's.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fakes/language.h"
#include "files/replay_folder.h"
#include "frontend/frontend.h"
#include "frontend/frontend_fixture.h"
#include "frontend/side_screens.h"
#include "platform/key_codes.h"
#include "platform/key_names.h"
#include "record/frontend_state.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/main_loop.h"
#include "session/replay_watch.h"
#include "shared/assets.h"
#include "shared/preferences.h"

#ifdef ZENTAROK_ASSET_LAYOUT

namespace {

// The pictures the generator says hold words ("PATH words ..." lines of its layout file), but the
// HUD's board.
std::set<std::string> pictures_with_words() {
  std::set<std::string> out;
  FILE* f = fopen(ZENTAROK_ASSET_LAYOUT, "r");
  if (f == nullptr) return out;
  char path[256], kind[32];
  double x0, y0, x1, y1;
  while (fscanf(f, "%255s %31s %lf %lf %lf %lf", path, kind, &x0, &y0, &x1, &y1) == 6)
    if (std::string(kind) == "words" && std::string(path) != HUD_BOARD_PICTURE) out.insert(path);
  fclose(f);
  return out;
}

// Kana, kanji and the full-width forms: what only Japanese is written in.
bool has_japanese(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
        (cp >= 0xFF00 && cp <= 0xFFEF))
      return true;
    i += n;
  }
  return false;
}

// The runs of two or more Latin letters in a line.
std::vector<std::string> letter_runs(const std::string& line) {
  std::vector<std::string> out;
  std::string word;
  for (size_t i = 0; i <= line.size(); ++i) {
    const char c = i < line.size() ? line[i] : ' ';
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      word += c;
      continue;
    }
    if (word.size() >= 2) out.push_back(word);
    word.clear();
  }
  return out;
}

// English words in a line with nothing Japanese in it, but the names every language keeps: what
// the keys' caps say (the arrows aside, which have words), the HUD's labels, part of the play's
// picture, the tracks' names and the edition's "Ver".
std::vector<std::string> english_words(const std::string& line) {
  static const std::set<std::string> kept = [] {
    std::set<std::string> names = {"HP",     "Ver",      "Power",   "Graze", "FPS",
                                   "Violet", "Starwind", "Eclipse", "Crown"};
    for (int code = 0; code < KEY_COUNT; ++code) {
      const bool arrow =
          code == KEY_UP || code == KEY_DOWN || code == KEY_LEFT || code == KEY_RIGHT;
      if (key_name(code) != nullptr && !arrow)
        for (const std::string& w : letter_runs(key_name(code))) names.insert(w);
    }
    return names;
  }();
  std::vector<std::string> out;
  if (has_japanese(line)) return out;
  for (const std::string& w : letter_runs(line))
    if (kept.count(w) == 0) out.push_back(w);
  return out;
}

// The text of a logged "DrawText X Y TEXT COLOUR [EDGE]" line.
std::string drawn_text(const std::string& call) {
  int x = 0, y = 0, n = 0;
  if (std::sscanf(call.c_str(), "DrawText %d %d %n", &x, &y, &n) != 2) return "";
  std::string text = call.substr(static_cast<size_t>(n));
  for (int k = 0; k < 2; ++k) text = text.substr(0, text.rfind(' '));
  return text;
}

// The fixture's own handles give way to the ones the loading scene hands out.
class WordsTest : public FrontendTest, public ::testing::WithParamInterface<Language> {
 protected:
  Preferences kept_preferences;  // the keyboard page swaps keys
  const std::set<std::string> with_words = pictures_with_words();

  void SetUp() override {
    FrontendTest::SetUp();
    ASSERT_TRUE(speak(GetParam()));
    ASSERT_FALSE(with_words.empty()) << "no layout file at " << ZENTAROK_ASSET_LAYOUT;
    // The list shows one real play: the demo, as a saved replay.
    std::filesystem::create_directory("replays");
    std::filesystem::copy_file(demo(), "replays/20261201-100000.zrp");
    replays_folder = REPLAYS_FOLDER_NAME;
    side = SideState{};
    kept_preferences = preferences;
    assets_invalidate();
  }

  void TearDown() override {
    side = SideState{};
    preferences = kept_preferences;
    FrontendTest::TearDown();
  }

  static std::string demo() { return std::string(ZENTAROK_ASSET_DIR) + "/" + DEMO_FILE_NAME; }

  void iterate() { ASSERT_TRUE(main_loop_body()); }
  void open_keyboard_page() {
    g.func_state = SCENE_OPTIONS;
    g.menu_cursor = OPTIONS_KEYBOARD;
    press(KEY_Z);
  }
  // One press of a key: down for an iteration, then up for one.
  void press(int code) {
    fake.keys[code] = 1;
    iterate();
    fake.keys[code] = 0;
    iterate();
  }

  // Checks one frame of a screen: every picture with words and every line of text is in the
  // language spoken, and the screen shows some words at all.
  void expect_spoken(const std::string& screen) {
    const bool japanese = GetParam() == Language::JAPANESE;
    int words_seen = 0;
    for (const std::string& call : fake.calls) {
      int x = 0, y = 0, handle = 0;
      float fx = 0, fy = 0;
      double scale = 0, angle = 0;
      if (std::sscanf(call.c_str(), "DrawImage %d %d %d", &x, &y, &handle) == 3 ||
          std::sscanf(call.c_str(), "DrawImageRotatedF %f %f %lf %lf %d", &fx, &fy, &scale, &angle,
                      &handle) == 5) {
        const auto known = fake.image_paths.find(handle);
        if (known == fake.image_paths.end()) continue;
        const std::string& path = known->second;
        const bool in_japanese = path.rfind(JAPANESE_PICTURE_FOLDER, 0) == 0;
        if (with_words.count(path) == 0) continue;
        ++words_seen;
        EXPECT_EQ(in_japanese, japanese) << screen << ": the picture " << path;
      } else if (call.rfind("DrawText ", 0) == 0) {
        const std::string text = drawn_text(call);
        ++words_seen;
        if (japanese) {
          for (const std::string& w : english_words(text))
            ADD_FAILURE() << screen << ": \"" << w << "\" in \"" << text << "\"";
        } else {
          EXPECT_FALSE(has_japanese(text)) << screen << ": \"" << text << "\"";
        }
      }
    }
    EXPECT_GT(words_seen, 0) << screen << " shows no words";
  }
};

TEST_P(WordsTest, EveryScreenSpeaksTheChosenLanguage) {
  // The loading screen, then the title once everything is in.
  g.func_state = SCENE_LOAD_START;
  for (int i = 0; i < 3 && g.func_state != SCENE_LOADING; ++i) iterate();
  fake.calls.clear();
  iterate();
  expect_spoken("loading");
  ASSERT_EQ(g.func_state, SCENE_TITLE);
  const Game title = g;

  struct Screen {
    const char* name;
    std::function<void()> reach;  // from the title, leaves the screen on view
  };
  auto scene = [](int code, int cursor = 0) {
    return [code, cursor] {
      g.func_state = code;
      g.menu_cursor = cursor;
    };
  };
  const Screen screens[] = {
      {"title", [] {}},
      {"difficulty", scene(SCENE_DIFFICULTY)},
      {"options", scene(SCENE_OPTIONS)},
      {"volume", scene(SCENE_VOLUME)},
      {"buttons", scene(SCENE_BUTTONS)},
      {"display", scene(SCENE_DISPLAY)},
      {"keyboard", [this] { open_keyboard_page(); }},
      {"keyboard, waiting for a key",
       [this] {
         open_keyboard_page();
         press(KEY_Z);
       }},
      {"keyboard, a key swapped",
       [this] {
         open_keyboard_page();
         press(KEY_Z);
         press(KEY_DOWN);  // the down arrow, which the Down action has: the two swap
       }},
      {"instructions 1", scene(SCENE_PAGES, 0)},
      {"instructions 2", scene(SCENE_PAGES, 1)},
      {"instructions 3", scene(SCENE_PAGES, 2)},
      {"instructions 4", scene(SCENE_PAGES, 3)},
      {"instructions 5", scene(SCENE_PAGES, 4)},
      {"practice, difficulty", [this] { g.menu_cursor = 3, press(KEY_Z); }},
      {"practice, parts",
       [this] {
         g.menu_cursor = 3;
         press(KEY_Z);
         press(KEY_Z);
       }},
      {"practice, shot power",
       [this] {
         g.menu_cursor = 3;
         press(KEY_Z);
         press(KEY_Z);
         press(KEY_Z);
       }},
      {"practice, result",
       [] {
         g.func_state = SCENE_PRACTICE_RESULT;
         side.practice_result = RESULT_CAPTURED;
       }},
      {"replays", [this] { g.menu_cursor = 4, press(KEY_Z); }},
      {"replays, delete question",
       [this] {
         g.menu_cursor = 4;
         press(KEY_Z);
         press(KEY_LSHIFT);
       }},
      {"records, play", [this] { g.menu_cursor = 5, press(KEY_Z); }},
      {"records, practice",
       [this] {
         g.menu_cursor = 5;
         press(KEY_Z);
         press(KEY_RIGHT);
       }},
      {"pause", [this] { g.func_state = SCENE_PLAY, press(KEY_ESCAPE); }},
      {"pause, are you sure",
       [this] {
         g.func_state = SCENE_PLAY;
         press(KEY_ESCAPE);
         press(KEY_DOWN);
         press(KEY_Z);
       }},
      {"game over",
       [] {
         g.func_state = SCENE_PAUSE;
         g.game_over = 1;
       }},
      {"watching a replay", [] { side.watch_request = "replays/20261201-100000.zrp"; }},
      {"watching a replay at 2x",
       [this] {
         side.watch_request = "replays/20261201-100000.zrp";
         iterate();
         fake.keys[KEY_Z] = 1;
       }},
      {"watching a replay, paused",
       [this] {
         side.watch_request = "replays/20261201-100000.zrp";
         iterate();
         press(KEY_ESCAPE);
       }},
      {"the demo",
       [] {
         side.watch_request = demo();
         side.watch_request_is_demo = true;
       }},
  };
  for (const Screen& s : screens) {
    g = title;
    side = SideState{};
    s.reach();
    fake.calls.clear();
    iterate();
    expect_spoken(s.name);
    fake.keys[KEY_Z] = 0;
    // Out of a watch, so the next screen starts from the title: the demo ends at any key, a
    // replay by its pause menu's Back to list.
    if (replay_watch_active() && std::string(s.name) == "the demo") press(KEY_X);
    if (replay_watch_active()) {
      if (!replay_watch_view().paused) press(KEY_ESCAPE);
      press(KEY_UP);
      press(KEY_Z);
    }
    ASSERT_FALSE(replay_watch_active()) << s.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WordsTest,
                         ::testing::Values(Language::ENGLISH, Language::JAPANESE),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return std::string(language_code(info.param));
                         });

}  // namespace

#endif
