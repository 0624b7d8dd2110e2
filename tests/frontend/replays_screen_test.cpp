// The Replays screen's words stay in their columns: every kind of row, with the longest words a
// replay can bring, drawn in both languages and measured with the system font the game draws
// with; and the reason a row cannot be watched stays on the screen, clear of the rows and hint.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/replay_file.h"
#include "frontend/frontend_fixture.h"
#include "frontend/measured_text.h"
#include "frontend/side_screens.h"
#include "record/scenes.h"

namespace {

ReplayEntry playable(int difficulty, ReplayEnd end) {
  ReplayEntry e;
  e.state = ReplayState::Playable;
  e.when = "2026-12-13 17:45:03";
  e.difficulty = difficulty;
  e.end = end;
  e.iterations = e.played = REPLAY_MAX_ITERATIONS;  // the longest a recording runs: 310:41:21
  return e;
}

// Every kind of row the list shows: each way a whole play ends, each practice part with each way
// it ends, and the files that cannot be watched with the longest reasons their readers give.
std::vector<ReplayEntry> every_kind_of_row() {
  std::vector<ReplayEntry> rows;
  for (ReplayEnd end :
       {ReplayEnd::GameOver, ReplayEnd::StageClear, ReplayEnd::Title, ReplayEnd::Retry,
        ReplayEnd::WindowClosed, ReplayEnd::Full, ReplayEnd::RunEnd}) {
    rows.push_back(playable(1, end));
  }
  ReplayEntry at_boss = playable(0, ReplayEnd::GameOver);
  at_boss.end_place_known = true;
  at_boss.end_boss_phase = 6;
  rows.push_back(at_boss);
  ReplayEntry in_stage = at_boss;
  in_stage.end_boss_phase = -1;
  in_stage.end_stage_frame = static_cast<int32_t>(REPLAY_MAX_ITERATIONS);
  rows.push_back(in_stage);
  for (int part = 0; part < PRACTICE_PARTS; ++part) {
    for (ReplayEnd end : {ReplayEnd::Retry, ReplayEnd::Title, ReplayEnd::WindowClosed,
                          ReplayEnd::Full, ReplayEnd::RunEnd, ReplayEnd::PracticeEnd}) {
      ReplayEntry e = playable(part % 2, end);
      e.practice.part = part;
      rows.push_back(e);
    }
    for (int result = RESULT_CAPTURED; result <= RESULT_LAST; ++result) {
      ReplayEntry e = playable(part % 2, ReplayEnd::PracticeEnd);
      e.practice.part = part;
      e.practice_result = result;
      rows.push_back(e);
    }
  }
  ReplayEntry other;
  other.state = ReplayState::OtherVersion;
  other.when = "2026-12-13 17:45:03";
  other.game_version = "10.20.30-rc.4+build.20261213.abcdef0123456789";
  other.reason = "it was recorded by version " + other.game_version;
  rows.push_back(other);
  other.game_version.clear();
  other.format_version = 4294967295u;
  other.reason = "its format version 4294967295 is not one this game reads (1 to 4294967295)";
  rows.push_back(other);
  ReplayEntry damaged;
  damaged.state = ReplayState::Damaged;
  damaged.when = other.when;
  damaged.reason = "its game state has 4294967295 bytes, this game's has 4294967295";
  rows.push_back(damaged);
  ReplayEntry differs = damaged;
  differs.state = ReplayState::Differs;
  differs.reason =
      "differs at checkpoint 1118481 (iteration 67108860): state hash 0123456789abcdef, "
      "recorded fedcba9876543210";
  rows.push_back(differs);
  return rows;
}

class ReplaysScreenTest : public MeasuredFrontendTest {
 protected:
  void SetUp() override {
    MeasuredFrontendTest::SetUp();
    g.func_state = SCENE_REPLAYS;
  }
  void TearDown() override {
    side.replays.clear();
    MeasuredFrontendTest::TearDown();
  }

  // One frame of the list with the cursor on row `cursor`, scrolled down to it from the top (so
  // the cursor's row is the lowest shown, just above the reason).
  std::vector<DrawnText> frame_on(int cursor) {
    release_all();
    side.replay_cursor = cursor;
    side.replay_top = 0;
    measured.calls.clear();
    replays_step();
    return drawn_texts(measured);
  }
};

}  // namespace

TEST_F(ReplaysScreenTest, EveryRowAndTheReasonStayInTheirColumnsInBothLanguages) {
  for (Language language : {Language::JAPANESE, Language::ENGLISH}) {
    ASSERT_TRUE(speak(language));
    side.replays = every_kind_of_row();
    const int count = static_cast<int>(side.replays.size());
    for (int cursor = 0; cursor < count; ++cursor) {
      const std::vector<DrawnText> texts = frame_on(cursor);
      std::map<int, int> lines;
      for (const DrawnText& t : texts) lines[t.y] += 1;
      ASSERT_GE(lines.size(), 3u) << "rows, the hint and more";
      expect_in_columns(texts, *font,
                        std::string(language_code(language)) + ", row " + std::to_string(cursor));
    }
  }
}
