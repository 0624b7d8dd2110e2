#include "render/track_titles.h"

#include <cmath>

#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "record/game.h"
#include "render/track_title_texts.h"
#include "shared/assets.h"

namespace {

// A title rises from behind the bottom frame, stays, and sinks back.
constexpr int RISE_START = 61;
constexpr int STAY_START = 90;
constexpr int SINK_START = 305;
constexpr int SINK_END = 335;
constexpr int RESTING_Y = 444;
constexpr int BASE_Y = 464;
constexpr double SWING = 20.0;
constexpr int SWING_FRAMES = 70;  // one full swing
// The boss title belongs to the boss's second appearance and is shown in full once per play.
constexpr int BOSS_TITLE_DONE = 336;

void draw_track_title(int x, int v, const char* text) {
  const int y = track_title_y(v);
  if (y != TRACK_TITLE_HIDDEN) pf->DrawTextFormat(x, y, assets.color_white, "%s", tr(text));
}

// The boss title runs on boss_cnt at the second appearance until it has been shown in full.
bool boss_title_running() {
  return g.stage_frame == g.boss_entry_frame[BOSS_SECOND_APPEARANCE] && g.track_title_shown == 0;
}

}  // namespace

int track_title_y(int v) {
  if (v >= STAY_START && v < SINK_START) return RESTING_Y;
  if ((v >= RISE_START && v < STAY_START) || (v >= SINK_START && v <= SINK_END)) {
    return static_cast<int>(BASE_Y - SWING * std::sin(v * turn_in(SWING_FRAMES)));
  }
  return TRACK_TITLE_HIDDEN;
}

void track_titles_step() {
  if (boss_title_running() && g.boss_cnt == BOSS_TITLE_DONE) g.track_title_shown = 1;
}

void draw_stage_track_title() {
  draw_track_title(234, g.stage_frame, STAGE_TRACK_TITLE);
}

void draw_boss_track_title() {
  if (boss_title_running()) draw_track_title(280, g.boss_cnt, BOSS_TRACK_TITLE);
}
