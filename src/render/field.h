// Where the play field sits on the 640 x 480 screen.
#pragma once

#include "record/angles.h"
#include "shared/play_field.h"

// A field point (x, y) is drawn at screen (x + FIELD_X, y + FIELD_Y).
constexpr int FIELD_X = 32;
constexpr int FIELD_Y = 16;

// Things that move along an angle are drawn pointing up, so they turn a quarter more.
constexpr double SPRITE_TURN = PI_HALF;
