/*
 * Lays out and draws a page of two text columns. text_page_list describes the rows as a MenuList,
 * while draw_text_row and draw_text_page_frame draw straight through the platform. Both ways take
 * their x positions from the constants below, so the columns agree. Nothing is kept between calls.
 */
#include "frontend/text_rows.h"

#include "frontend/text_fit.h"
#include "platform/platform.h"
#include "shared/assets.h"

namespace {

constexpr int BAR_X = 60;
constexpr int NAME_X = 100;
constexpr int VALUE_X = 300;
// Words end this far before the next column or the screen's edge.
constexpr int COLUMN_GAP = 8;
constexpr int ROWS_TOP = 56;
constexpr int ROW_SPACING = 38;
constexpr int HEADING_Y = 30;
constexpr int HELP_Y = 455;

}  // namespace

MenuList text_page_list(int count, ListFill fill) {
  MenuList list{};
  list.bar_x = BAR_X;
  // draw_text_row adds this drop itself, so its `top` must come without it.
  list.top = ROWS_TOP + BAR_TEXT_DROP;
  list.row_h = ROW_SPACING;
  list.shown = count;
  list.columns = 2;
  list.column[0] = {NAME_X, VALUE_X - COLUMN_GAP};
  list.column[1] = {VALUE_X, SCREEN_W - COLUMN_GAP};
  list.ends = ListEnds::Wrap;
  list.count = count;
  list.fill = fill;
  return list;
}

void draw_text_row(int i, int top, int spacing, bool chosen, const char* name, const char* value) {
  const int y = top + spacing * i;
  if (chosen) pf->DrawImage(BAR_X, y, assets.img_menu[0], 1);
  // The name gets 300 - 8 - 100 = 192 pixels; a longer one is shortened before it reaches the
  // value column.
  draw_fitted_text(NAME_X, y + BAR_TEXT_DROP, VALUE_X - COLUMN_GAP - NAME_X, name,
                   assets.color_white, assets.color_black);
  // A null value leaves the second column empty.
  if (value != nullptr)
    draw_fitted_text(VALUE_X, y + BAR_TEXT_DROP, SCREEN_W - COLUMN_GAP - VALUE_X, value,
                     assets.color_white, assets.color_black);
}

void draw_text_page_frame(const char* heading, const char* help) {
  draw_fitted_text(NAME_X, HEADING_Y, SCREEN_W - COLUMN_GAP - NAME_X, heading, assets.color_white,
                   assets.color_black);
  draw_fitted_text(NAME_X, HELP_Y, SCREEN_W - COLUMN_GAP - NAME_X, help, assets.color_white);
}
