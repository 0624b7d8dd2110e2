// Where the board beside the field shows each HUD piece (screen pixels). The asset generator
// lays the board's panels and captions out around these same positions.
#pragma once

#include "render/field.h"

// The right-hand board picture stands against the field's right edge.
constexpr int BOARD_X = FIELD_X + FIELD_W;

// Text rows, all starting at HUD_TEXT_X; the platform's text is about 16 px high.
constexpr int HUD_TEXT_X = 490;
constexpr int HP_TEXT_Y = 240;
constexpr int POWER_TEXT_Y = 271;
constexpr int GRAZE_TEXT_Y = 300;
// The power reads d.dd: image digits centred on DIGIT_Y, with a text point between them.
constexpr int DIGIT_Y = 280;
constexpr int POWER_ONES_X = 556;
constexpr int POWER_TENTHS_X = 579;
constexpr int POWER_HUNDREDTHS_X = 590;
constexpr int POWER_POINT_X = 565;

// The HP bar slides inside its frame; the frame reaches the screen's bottom edge.
constexpr int HP_BAR_X = 453;
constexpr int HP_FRAME_X = 450;
constexpr int HP_FRAME_Y = 324;

// Bomb and spare-ship icons stack upward from the lowest row.
constexpr int BOMB_ICON_X = 466;
constexpr int LIFE_ICON_X = 496;
constexpr int LOWEST_ICON_Y = 450;
constexpr int ICON_STEP = 30;
constexpr int MOST_BOMB_ICONS = 2;
constexpr int MOST_LIFE_ICONS = 5;
