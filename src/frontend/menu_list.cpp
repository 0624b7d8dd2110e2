#include "frontend/menu_list.h"

#include <algorithm>

#include "frontend/menu_cursor.h"
#include "frontend/text_fit.h"
#include "platform/platform.h"
#include "shared/assets.h"
#include "shared/sound.h"

namespace {

// Rows the cursor can be on: a list that scrolls keeps the cursor on one of those shown.
void keep_shown(const MenuList& list, int cursor, int& top) {
  const int last_top = std::max(0, list.count - list.shown);
  top = std::clamp(top, std::max(0, cursor - list.shown + 1), std::min(cursor, last_top));
  top = std::clamp(top, 0, last_top);
}

}  // namespace

unsigned grey_text() {
  return pf->GetColorValue(110, 110, 120);
}

ListInput list_step(const MenuList& list, int& cursor, int& top) {
  ListInput in{};
  if (list.count <= 0) {
    cursor = top = 0;
    in.back = back_pressed();
    if (in.back) request_se(SE_CONFIRM);
    return in;
  }
  cursor = std::clamp(cursor, 0, list.count - 1);
  // Down wins over up, as on every menu.
  const int step = down_repeated() ? 1 : up_repeated() ? -1 : 0;
  if (step != 0) {
    int moved = cursor + step;
    // A list that wraps does so on a press; a held direction stops at the end, so that holding
    // it never runs round and round.
    const bool press = step > 0 ? down_pressed() : up_pressed();
    if (list.ends == ListEnds::Wrap && press) {
      wrap_cursor(moved, 0, list.count - 1);
    } else {
      moved = std::clamp(moved, 0, list.count - 1);
    }
    if (moved != cursor) request_se(SE_SELECT);
    cursor = moved;
  }
  keep_shown(list, cursor, top);
  in.change = right_repeated() ? 1 : left_repeated() ? -1 : 0;
  in.change_pressed = in.change > 0 ? right_pressed() : in.change < 0 && left_pressed();
  in.back = back_pressed();
  if (!in.back && confirm_pressed()) {
    ListRow row{};
    list.fill(cursor, row);
    in.confirm = !row.grey;
  }
  if (in.back || in.confirm) request_se(SE_CONFIRM);
  return in;
}

void list_draw(const MenuList& list, int cursor, int top) {
  if (cursor >= top && cursor < top + list.shown && cursor < list.count)
    pf->DrawImage(list.bar_x, list.top + list.row_h * (cursor - top) - BAR_TEXT_DROP,
                  assets.img_menu[0], 1);
  for (int i = 0; i < list.shown && top + i < list.count; ++i) {
    ListRow row{};
    row.picture = LIST_NO_PICTURE;
    list.fill(top + i, row);
    const int y = list.top + list.row_h * i;
    if (row.picture != LIST_NO_PICTURE) {
      pf->DrawImage(list.column[0].x, y - BAR_TEXT_DROP, row.picture, 1);
      continue;
    }
    const unsigned color = row.grey ? grey_text() : assets.color_white;
    for (int c = 0; c < list.columns; ++c) {
      if (row.cell[c][0] == '\0') continue;
      // Words may run on over the empty cells after them.
      int last = c;
      while (last + 1 < list.columns && row.cell[last + 1][0] == '\0') ++last;
      draw_fitted_text(list.column[c].x, y, list.column[last].end - list.column[c].x, row.cell[c],
                       color, assets.color_black);
    }
  }
}
