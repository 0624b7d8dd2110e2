// The window icon: a small ship pointing up, drawn pixel by pixel.
#include <cmath>

#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int ICON_SIZE = 32;

// Inside the triangle (ax, ay), (bx, by), (cx, cy), by the signs of the three edge tests.
bool in_triangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
  const float d1 = (px - bx) * (ay - by) - (ax - bx) * (py - by);
  const float d2 = (px - cx) * (by - cy) - (bx - cx) * (py - cy);
  const float d3 = (px - ax) * (cy - ay) - (cx - ax) * (py - ay);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

Uint32 ship_pixel(float x, float y) {
  const Uint32 hull = 0xFFB8D8F0, wing = 0xFF3C78C8, canopy = 0xFF40E0FF, flame = 0xFFFF8020;
  if (std::hypot(x - 16.0f, y - 14.0f) < 2.6f) return canopy;
  if (in_triangle(x, y, 16, 2, 11, 26, 21, 26)) return hull;
  if (in_triangle(x, y, 14, 12, 2, 26, 14, 24)) return wing;
  if (in_triangle(x, y, 18, 12, 30, 26, 18, 24)) return wing;
  if (in_triangle(x, y, 13, 26, 19, 26, 16, 31)) return flame;
  return 0x00000000;
}

}  // namespace

SDL_Surface* make_window_icon() {
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormat(0, ICON_SIZE, ICON_SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return nullptr;
  for (int y = 0; y < ICON_SIZE; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon->pixels) + y * icon->pitch);
    for (int x = 0; x < ICON_SIZE; ++x) row[x] = ship_pixel(x + 0.5f, y + 0.5f);
  }
  return icon;
}
