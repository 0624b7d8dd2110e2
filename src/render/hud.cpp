#include "render/hud.h"

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game.h"

namespace {

// Scales and factors are single-precision values widened to double, so the drawn sizes and the
// bar's rounding match to the last pixel.
constexpr double SMALL_DIGIT_SCALE = static_cast<double>(0.9f);
constexpr double HP_BAR_STEP_NORMAL = static_cast<double>(3.02f);
constexpr double HP_BAR_STEP_HARD = static_cast<double>(1.88f);
constexpr int HP_FULL_NORMAL = 50;
constexpr int HP_FULL_HARD = 80;

constexpr int DIGIT_Y = 280;
constexpr int ICON_STEP = 30;
constexpr int LOWEST_ICON_Y = 450;
constexpr int MOST_LIFE_ICONS = 5;

void digit(int x, double scale, int d) {
  pf->DrawImageRotated(x, DIGIT_Y, scale, 0.0, assets.img_digit[d], 1, 0);
}

}  // namespace

void draw_hud_text() {
  const Player& p = g.player;
  pf->DrawTextFormat(490, 240, assets.color_white, "HP:%d", p.hp);
  pf->DrawText(490, 271, "Power:", assets.color_white, 0);
  // Power 0..300 reads as 0.00..3.00: hundreds at full size, then a point, then two small digits.
  digit(590, SMALL_DIGIT_SCALE, p.power % 10);
  digit(579, SMALL_DIGIT_SCALE, p.power / 10 % 10);
  digit(556, 1.0, p.power / 100 % 10);
  pf->DrawText(565, 271, ".", assets.color_white, 0);
  if (g.difficulty == 0) pf->DrawTextFormat(490, 300, assets.color_white, "Graze:%d/100", p.graze);
  if (g.difficulty == 1) pf->DrawTextFormat(490, 300, assets.color_white, "Graze:%d/500", p.graze);
}

void draw_hud_gauges() {
  const Player& p = g.player;
  // At full HP the bar's top stands at hp_gauge_y; lost HP pushes it down out of its frame.
  if (g.difficulty == 0) {
    const double y = (HP_FULL_NORMAL - p.hp) * HP_BAR_STEP_NORMAL + g.hp_gauge_y;
    pf->DrawImage(453, static_cast<int>(y), assets.img_gauge_hp, 1);
  }
  if (g.difficulty == 1) {
    const double y = (HP_FULL_HARD - p.hp) * HP_BAR_STEP_HARD + g.hp_gauge_y;
    pf->DrawImage(453, static_cast<int>(y), assets.img_gauge_hp, 1);
  }
  pf->DrawImage(450, 324, assets.img_gauge_hp_frame, 1);

  if (p.bombs == 2) pf->DrawImage(466, LOWEST_ICON_Y - ICON_STEP, assets.img_gauge_bomb, 1);
  if (p.bombs >= 1) pf->DrawImage(466, LOWEST_ICON_Y, assets.img_gauge_bomb, 1);

  // Spare ships stack upward from the lowest icon, at most five, drawn from the top down.
  for (int n = MOST_LIFE_ICONS; n >= 1; --n) {
    const bool shown = n == MOST_LIFE_ICONS ? p.lives == n : p.lives >= n;
    if (shown) pf->DrawImage(496, LOWEST_ICON_Y - (n - 1) * ICON_STEP, assets.img_gauge_life, 1);
  }
}
