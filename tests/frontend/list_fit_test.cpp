// Every row of every list beside the game stays in its column: each screen drawn in both
// languages with the longest words it can show (every key's name, every practice part and
// result, the largest counts, the widest window), measured with the system font the game draws
// with. The Replays screen has its own test with every kind of replay.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/records.h"
#include "frontend/frontend.h"
#include "frontend/frontend_fixture.h"
#include "frontend/key_labels.h"
#include "frontend/measured_text.h"
#include "frontend/side_screens.h"
#include "frontend/watch_screen.h"
#include "platform/text_catalogue.h"
#include "record/scenes.h"
#include "shared/preferences.h"

namespace {

// The screens read and write shared globals, so the fixture starts from a fresh SideState and puts
// the globals back afterwards. The test's table sets those globals directly, has each screen draw
// one frame into the log of `measured`, and has the logged words measured with `font`.
class ListFitTest : public MeasuredFrontendTest {
 protected:
  Preferences kept_preferences;

  void SetUp() override {
    MeasuredFrontendTest::SetUp();
    side = SideState{};
    kept_preferences = preferences;
  }
  // The screens leave extreme values behind: maximum counts, one key on all actions, the parts
  // forced open. They are cleared here so that no later test in the same process starts from them.
  void TearDown() override {
    side = SideState{};
    preferences = kept_preferences;
    player_records = Records{};
    practice_all_open = false;
    MeasuredFrontendTest::TearDown();
  }

  // The key whose name is widest in the font.
  int widest_key() const {
    // Starting at -1 lets even a label of zero width win. On a tie the lowest code stays, and 0
    // comes back if no code has a label.
    int widest = 0, width = -1;
    for (int code = 1; code < KEY_COUNT; ++code) {
      const char* label = key_label(code);
      if (label != nullptr && font->TextWidth(label) > width) {
        widest = code;
        width = font->TextWidth(label);
      }
    }
    return widest;
  }
};

}  // namespace

TEST_F(ListFitTest, EveryRowOfEveryListStaysInItsColumnInBothLanguages) {
  struct Screen {
    const char* name;
    int frames;                     // drawn once for each of 0..frames-1
    std::function<void(int)> draw;  // draws frame k of the screen
  };
  // Nothing resets the globals between entries or between languages, so an entry must set whatever
  // it depends on. The difficulty set by the first entry, for one, still holds in those after it.
  const Screen screens[] = {
      {"practice parts, all open, on each row", PRACTICE_PARTS,
       [](int k) {
         practice_all_open = true;
         side.practice_step = 1;
         side.practice_part_cursor = k;
         side.practice.difficulty = 1;
         practice_menu_step();
       }},
      {"practice parts, none reached", 1,
       [](int) {
         // The entry before left the parts open, and in the second language the records still hold
         // the maximum counts of the first pass. Either would spoil the case of nothing reached.
         practice_all_open = false;
         player_records = Records{};
         side.practice_step = 1;
         practice_menu_step();
       }},
      {"practice shot power, each part at full power", PRACTICE_PARTS,
       [](int k) {
         side.practice_step = 2;
         side.practice.part = k;
         side.practice.power = POWER_MAX;
         practice_menu_step();
       }},
      {"practice result, each part and result", PRACTICE_PARTS * (RESULT_LAST + 1),
       [](int k) {
         // One index runs through all pairs: the remainder is the part, the quotient the result.
         // With k = PRACTICE_PARTS + 2, that is part 2 with result 1.
         side.practice.part = k % PRACTICE_PARTS;
         side.practice_result = k / PRACTICE_PARTS;
         practice_result_step();
       }},
      {"records, both pages at the largest counts", 2,
       [](int k) {
         for (PlayRecords& p : player_records.play)
           p = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
         for (auto& kind : player_records.phase)
           for (auto& difficulty : kind)
             for (PhaseRecords& phase : difficulty) phase = {UINT32_MAX, UINT32_MAX, UINT32_MAX};
         side.records_page = k;
         records_step();
       }},
      {"keyboard, every action on the widest key, the longest answer, each row", KEY_ACTIONS + 2,
       [this](int k) {
         const int code = widest_key();
         // Written straight into the layout, because binding through the page swaps keys and would
         // never leave one key on two actions.
         for (unsigned char& key : preferences.keys.key) key = static_cast<unsigned char>(code);
         // tr() is called as the frame is drawn, so the sentence follows the language now spoken;
         // snprintf cuts it to the size of the buffer.
         snprintf(side.keyboard.word, sizeof side.keyboard.word, tr("Swapped: %s is now on %s"),
                  tr("Slow movement"), key_label(code));
         side.keyboard.word_frames = 1;
         side.keyboard_cursor = k;
         keyboard_step();
       }},
      {"display, the widest window and the deepest dim, each row", 9,
       [this](int k) {
         measured.display.window_w = 9999 * SCREEN_W;
         measured.display.window_h = 9999 * SCREEN_H;
         preferences.readability.background_dim = BACKGROUND_DIM_MAX;
         side.display_cursor = k;
         display_step();
       }},
      {"options, each row", OPTIONS_ITEMS,
       [](int k) {
         g.menu_cursor = k;
         options_step();
       }},
      {"a watched practice's pause menu, each row, stopped where it differed", WATCH_MENU_ITEMS,
       [](int k) {
         draw_watch_pause_menu(k, true);
         draw_watch_mark({false, 4, true, true});
       }},
  };
  for (Language language : {Language::JAPANESE, Language::ENGLISH}) {
    ASSERT_TRUE(speak(language));
    for (const Screen& s : screens) {
      for (int k = 0; k < s.frames; ++k) {
        // With no key down, the step draws row k without moving the cursor or leaving the page.
        release_all();
        // The log must hold a single frame, or rows of the previous one would count as meeting
        // these.
        measured.calls.clear();
        s.draw(k);
        const std::vector<DrawnText> texts = drawn_texts(measured);
        const std::string where =
            std::string(language_code(language)) + ", " + s.name + ", " + std::to_string(k);
        // An empty list would pass the column check unnoticed, so a screen that drew no words
        // stops the test here.
        ASSERT_FALSE(texts.empty()) << where;
        expect_in_columns(texts, *font, where);
      }
    }
  }
}
