#include "render/hud.h"

#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "player/collision.h"
#include "record/game.h"
#include "render/hud_layout.h"
#include "shared/assets.h"

namespace {

// Scales and factors are single-precision values widened to double, so the drawn sizes and the
// bar's rounding match to the last pixel.
constexpr double SMALL_DIGIT_SCALE = static_cast<double>(0.9f);
constexpr double HP_BAR_STEP_NORMAL = static_cast<double>(3.02f);
constexpr double HP_BAR_STEP_HARD = static_cast<double>(1.88f);

void digit(int x, double scale, int d) {
  pf->DrawImageRotated(x, DIGIT_Y, scale, 0.0, assets.img_digit[d], 1, 0);
}

}  // namespace

void draw_hud_text() {
  const Player& p = g.player;
  pf->DrawTextFormat(HUD_TEXT_X, HP_TEXT_Y, assets.color_white, tr("HP:%d"), p.hp);
  pf->DrawText(HUD_TEXT_X, POWER_TEXT_Y, tr("Power:"), assets.color_white, 0);
  // Power reads in levels (0.00 to 3.00): the level at full size, then a point, then two small
  // digits.
  digit(POWER_HUNDREDTHS_X, SMALL_DIGIT_SCALE, p.power % 10);
  digit(POWER_TENTHS_X, SMALL_DIGIT_SCALE, p.power / 10 % 10);
  digit(POWER_ONES_X, 1.0, p.power / POWER_PER_LEVEL % 10);
  pf->DrawText(POWER_POINT_X, POWER_TEXT_Y, ".", assets.color_white, 0);
  if (g.difficulty == 0 || g.difficulty == 1)  // the two difficulties the menu offers
    pf->DrawTextFormat(HUD_TEXT_X, GRAZE_TEXT_Y, assets.color_white, tr("Graze:%d/%d"), p.graze,
                       graze_goal());
}

void draw_hud_gauges() {
  const Player& p = g.player;
  // At full HP the bar's top stands at hp_gauge_y; lost HP pushes it down out of its frame.
  if (g.difficulty == 0) {
    const double y = (SHIP_HP_NORMAL - p.hp) * HP_BAR_STEP_NORMAL + g.hp_gauge_y;
    pf->DrawImage(HP_BAR_X, static_cast<int>(y), assets.img_gauge_hp, 1);
  }
  if (g.difficulty == 1) {
    const double y = (SHIP_HP_HARD - p.hp) * HP_BAR_STEP_HARD + g.hp_gauge_y;
    pf->DrawImage(HP_BAR_X, static_cast<int>(y), assets.img_gauge_hp, 1);
  }
  pf->DrawImage(HP_FRAME_X, HP_FRAME_Y, assets.img_gauge_hp_frame, 1);

  if (p.bombs == MOST_BOMB_ICONS)
    pf->DrawImage(BOMB_ICON_X, LOWEST_ICON_Y - ICON_STEP, assets.img_gauge_bomb, 1);
  if (p.bombs >= 1) pf->DrawImage(BOMB_ICON_X, LOWEST_ICON_Y, assets.img_gauge_bomb, 1);

  // Spare ships stack upward from the lowest icon, at most five, drawn from the top down.
  for (int n = MOST_LIFE_ICONS; n >= 1; --n) {
    const bool shown = n == MOST_LIFE_ICONS ? p.lives == n : p.lives >= n;
    if (shown)
      pf->DrawImage(LIFE_ICON_X, LOWEST_ICON_Y - (n - 1) * ICON_STEP, assets.img_gauge_life, 1);
  }
}
