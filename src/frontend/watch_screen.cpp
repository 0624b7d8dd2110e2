#include "frontend/watch_screen.h"

#include <cstdio>

#include "frontend/menu_list.h"
#include "frontend/side_screens.h"
#include "frontend/study_overlay.h"
#include "frontend/text_fit.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "render/dim.h"
#include "shared/assets.h"

namespace {

constexpr int DIM_LEVEL = 140;
// Where a replay that left its file says so, over its last screen.
constexpr int FAULT_X = 40, FAULT_Y = 396, TEXT_LINE = 24;
// The menu sits high enough that its key lines end above where a replay that left its file says so.
constexpr int MENU_X = 60, MENU_Y = 140, MENU_LINE = 40;

}  // namespace

void draw_watch_mark(const WatchMark& mark) {
  if (mark.demo) {
    pf->DrawText(PLAY_MARK_X, PLAY_MARK_Y, tr("DEMO"), assets.color_white);
  } else if (mark.speed > 1) {
    pf->DrawTextFormat(PLAY_MARK_X, PLAY_MARK_Y, assets.color_white, tr("REPLAY  %dx"), mark.speed);
  } else {
    pf->DrawText(PLAY_MARK_X, PLAY_MARK_Y, tr("REPLAY"), assets.color_white);
  }
  if (!mark.demo && mark.practice)
    pf->DrawText(PLAY_MARK_X, PLAY_MARK_Y - PLAY_MARK_LINE, tr("PRACTICE"), assets.color_white);
  if (mark.differed) {
    pf->DrawText(FAULT_X, FAULT_Y, tr("This replay does not play as recorded:"),
                 assets.color_white);
    pf->DrawText(FAULT_X, FAULT_Y + TEXT_LINE, tr("it stopped here."), assets.color_white);
  }
}

void draw_watch_pause_menu(int cursor, bool can_take_over) {
  pf->DrawImage(0, 0, assets.img_capture, 0);
  dim_screen(DIM_LEVEL);
  MenuList menu{};
  menu.top = MENU_Y;
  menu.row_h = MENU_LINE;
  menu.shown = menu.count = WATCH_MENU_ITEMS;
  menu.columns = 1;
  menu.column[0] = {MENU_X, SCREEN_W - FAULT_X};
  menu.fill = [](int item, ListRow& row) {
    static const char* const items[WATCH_MENU_ITEMS] = {N_("Resume"), N_("Restart"),
                                                        N_("Back to list")};
    snprintf(row.cell[0], LIST_CELL_BYTES, "%s", tr(items[item]));
  };
  list_draw(menu, cursor, 0);
  // The watch reads the keys as the menus do: these act whatever the player has bound.
  const int hint_y = MENU_Y + MENU_LINE * WATCH_MENU_ITEMS;
  draw_fitted_text(MENU_X, hint_y, SCREEN_W - FAULT_X - MENU_X, tr("Z: choose   X/Esc: resume"),
                   assets.color_white);
  draw_fitted_text(MENU_X, hint_y + TEXT_LINE, SCREEN_W - FAULT_X - MENU_X,
                   tr("Watching: hold Z for 2x, X for 4x"), assets.color_white);
  draw_study_help(MENU_X, hint_y + 2 * TEXT_LINE, SCREEN_W - FAULT_X - MENU_X, TEXT_LINE,
                  can_take_over);
}
