// The replay list: newest first, a row each (date and time, difficulty, how the play ended,
// length), a replay this version cannot play greyed with the reason, a damaged file listed as
// damaged. Confirm watches (the loop does it), the slow button asks to delete, cancel goes back.
#include <algorithm>
#include <cstdio>

#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
#include "frontend/side_screens.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game.h"
#include "shell/replay_folder.h"
#include "shell/scenes.h"
#include "shell/settings.h"
#include "shell/sound.h"

std::string replays_folder = "replays";

namespace {

constexpr int ROWS_SHOWN = 14;
constexpr int LIST_TOP = 80;
constexpr int ROW_H = 26;
constexpr int LIST_X = 30;
constexpr int BAR_ABOVE_TEXT = 14;
constexpr int DIM_LEVEL = 160;

enum DeleteItem { DELETE_YES, DELETE_NO };

unsigned grey() {
  return pf->GetColorValue(110, 110, 120);
}

bool slow_pressed() {
  return (config.pad.slow >= 0 && config.pad.slow < PAD_BITS && g.pad_hold[config.pad.slow] == 1) ||
         g.key_hold[KEY_LSHIFT] == 1;
}

void draw_row(const ReplayEntry& e, int y) {
  char text[160];
  switch (e.state) {
    case ReplayState::Playable:
      snprintf(text, sizeof text, "%s  %-6s  %-20s %s", e.when.c_str(),
               e.difficulty == 0 ? "Normal" : "Hard", replay_end_name(e.end),
               replay_length_text(e.iterations).c_str());
      pf->DrawText(LIST_X, y, text, assets.color_white);
      break;
    case ReplayState::OtherVersion:
      snprintf(text, sizeof text, "%s  cannot be played: %s", e.when.c_str(), e.reason.c_str());
      pf->DrawText(LIST_X, y, text, grey());
      break;
    case ReplayState::Damaged:
      snprintf(text, sizeof text, "%s  damaged", e.when.c_str());
      pf->DrawText(LIST_X, y, text, grey());
      break;
  }
}

void delete_question() {
  pf->SetBlendMode(BLEND_ALPHA, DIM_LEVEL);
  pf->DrawRect(0, 0, SCREEN_W, SCREEN_H, assets.color_black, 1);
  pf->SetBlendMode(BLEND_NONE, 0);
  side.delete_cursor += cursor_move(down_pressed(), up_pressed());
  wrap_cursor(side.delete_cursor, DELETE_YES, DELETE_NO);
  const ReplayEntry& e = side.replays[side.replay_cursor];
  pf->DrawTextFormat(LIST_X, 180, assets.color_white, "Delete the replay of %s?", e.when.c_str());
  pf->DrawImage(0, 240 + 40 * side.delete_cursor - BAR_ABOVE_TEXT, assets.img_menu[0], 1);
  pf->DrawText(60, 240, "Yes", assets.color_white);
  pf->DrawText(60, 280, "No", assets.color_white);
  if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    side.delete_open = false;
    return;
  }
  if (!confirm_pressed()) return;
  request_se(SE_CONFIRM);
  side.delete_open = false;
  if (side.delete_cursor != DELETE_YES) return;
  if (std::remove(e.path.c_str()) != 0) {
    fprintf(stderr, "Zentarok: the replay %s could not be deleted\n", e.path.c_str());
    return;
  }
  side.replays.erase(side.replays.begin() + side.replay_cursor);
  side.replay_cursor = std::min(side.replay_cursor, static_cast<int>(side.replays.size()) - 1);
  side.replay_cursor = std::max(side.replay_cursor, 0);
}

}  // namespace

void open_replay_list() {
  side.replays = list_replays(replays_folder, REPLAYS_KEPT);
  side.replay_cursor = 0;
  side.replay_top = 0;
  side.delete_open = false;
}

void replays_step() {
  const int count = static_cast<int>(side.replays.size());
  pf->DrawImage(10, 16, assets.img_title_extra[1], 1);
  if (count == 0) pf->DrawText(LIST_X, LIST_TOP, "No replays yet.", assets.color_white);
  if (!side.delete_open && count > 0) {
    // Down wins over up; the list wraps like the other menus and scrolls to keep the cursor shown.
    side.replay_cursor += cursor_move(down_pressed(), up_pressed());
    wrap_cursor(side.replay_cursor, 0, count - 1);
  }
  side.replay_top = std::clamp(side.replay_top, std::max(0, side.replay_cursor - ROWS_SHOWN + 1),
                               side.replay_cursor);
  if (count > 0) {
    pf->DrawImage(0, LIST_TOP + ROW_H * (side.replay_cursor - side.replay_top) - BAR_ABOVE_TEXT,
                  assets.img_menu[0], 1);
  }
  for (int row = 0; row < ROWS_SHOWN && side.replay_top + row < count; ++row)
    draw_row(side.replays[side.replay_top + row], LIST_TOP + ROW_H * row);
  pf->DrawTextFormat(LIST_X, 456, assets.color_white,
                     "%d / %d    Z: watch   Shift: delete   X: back",
                     count == 0 ? 0 : side.replay_cursor + 1, count);

  if (side.delete_open) {
    delete_question();
    return;
  }
  if (count > 0 && slow_pressed()) {
    request_se(SE_CONFIRM);
    side.delete_open = true;
    side.delete_cursor = DELETE_NO;
    return;
  }
  if (count > 0 && confirm_pressed()) {
    const ReplayEntry& e = side.replays[side.replay_cursor];
    if (e.state != ReplayState::Playable) return;
    request_se(SE_CONFIRM);
    side.watch_request = e.path;
    return;
  }
  if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    side.replays.clear();
    g.title_cnt = 0;
    g.menu_cursor = 0;
    g.func_state = SCENE_TITLE;
  }
}
