// The play field as the rules of play see it: field coordinates run from (0, 0) at the top left
// to (FIELD_W, FIELD_H); where it sits on the screen is the drawing's business (render/field.h).
#pragma once

constexpr int FIELD_W = 384;
constexpr int FIELD_H = 448;
// Where the ship starts and comes back, and where the boss enters and rests.
constexpr int FIELD_CENTER_X = FIELD_W / 2;
