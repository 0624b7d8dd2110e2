#include "frontend/text_rows.h"

#include "platform/platform.h"
#include "shared/assets.h"

namespace {

constexpr int BAR_X = 60;
constexpr int NAME_X = 100;
constexpr int VALUE_X = 300;
// The text sits in the middle of the 44-pixel bar.
constexpr int TEXT_DROP = 14;

}  // namespace

void draw_text_row(int i, int top, int spacing, bool chosen, const char* name, const char* value) {
  const int y = top + spacing * i;
  if (chosen) pf->DrawImage(BAR_X, y, assets.img_menu[0], 1);
  pf->DrawText(NAME_X, y + TEXT_DROP, name, assets.color_white, assets.color_black);
  if (value != nullptr)
    pf->DrawText(VALUE_X, y + TEXT_DROP, value, assets.color_white, assets.color_black);
}

void draw_text_page_frame(const char* heading, const char* help) {
  pf->DrawText(NAME_X, 30, heading, assets.color_white, assets.color_black);
  pf->DrawText(NAME_X, 455, help, assets.color_white, 0);
}
