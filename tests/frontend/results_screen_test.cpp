// The results' words stay in their columns in both languages, with the longest figures a play
// can bring: measured with the system font the game draws with.
#include "frontend/results_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "files/replay_file.h"
#include "frontend/measured_text.h"

namespace {

using ResultsScreenTest = MeasuredFrontendTest;

// The longest play a recording keeps, losing more ships than the log keeps one by one, each in the
// place with the widest words, every bomb gone and every phase captured.
PlayLog longest_log(bool practice) {
  PlayLog log{};
  log.practice = practice;
  log.difficulty = 1;
  log.frames_played = REPLAY_MAX_ITERATIONS;
  log.reached = {static_cast<int>(REPLAY_MAX_ITERATIONS), -1};
  log.ships_lost = 999;
  log.bombs_used = 9999;
  log.graze = 99999;
  log.hits_kept = PLAY_LOG_HITS;
  for (int i = 0; i < PLAY_LOG_HITS; ++i)
    log.hits[i] = i % 2 == 0 ? PlayPlace{static_cast<int>(REPLAY_MAX_ITERATIONS), -1}
                             : PlayPlace{0, BOSS_PHASE_COUNT - 1};
  log.phases_captured = (1u << BOSS_PHASE_COUNT) - 1;
  return log;
}

}  // namespace

TEST_F(ResultsScreenTest, EveryLineStaysInItsColumnInBothLanguages) {
  for (Language language : {Language::JAPANESE, Language::ENGLISH}) {
    ASSERT_TRUE(speak(language));
    for (bool practice : {false, true}) {
      const PlayLog log = longest_log(practice);
      for (int cursor = 0; cursor < RESULTS_ITEMS; ++cursor) {
        measured.calls.clear();
        draw_results({&log, cursor, cursor != RESULTS_WATCH, practice});
        const std::vector<DrawnText> texts = drawn_texts(measured);
        // The figures are all there: the hits' list is cut, not left out.
        bool hits_shown = false;
        for (const DrawnText& t : texts)
          hits_shown = hits_shown || t.text.find("…") != std::string::npos;
        EXPECT_TRUE(hits_shown) << "the list of hits ends shortened";
        expect_in_columns(texts, *font,
                          std::string(language_code(language)) + (practice ? ", practice" : "") +
                              ", cursor " + std::to_string(cursor));
      }
    }
  }
}
