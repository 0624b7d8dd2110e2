// Where enemies and their bullets leave the play field.
#pragma once

#include "shared/play_field.h"

// True once (x, y) is more than `margin` px outside the field; a point on the limit is inside.
inline bool beyond_field(double x, double y, double margin) {
  return x < -margin || x > FIELD_W + margin || y < -margin || y > FIELD_H + margin;
}
