#include "boss/movement.h"

#include <cmath>

#include "record/game.h"
#include "shared/play_field.h"

namespace {

constexpr double HOME_X = FIELD_CENTER_X;
constexpr double HOME_Y = 112.0;
constexpr int MOVE_TO_FRAMES = 80;

// Starts at speed 2d/T and slows evenly; T x T stays an integer product so the deceleration is
// exactly the one the attacks were tuned with.
void boss_move_start(double tx, double ty, int frames) {
  g.boss_move_frames = frames;
  g.boss_moving = 1;
  g.boss_move_cnt = 0;
  const int frames_sq = frames * frames;
  const double dx = (g.boss_x - tx) * 2;
  g.boss_move_vx = dx / frames;
  g.boss_move_ax = dx / frames_sq;
  g.boss_move_x0 = g.boss_x;
  const double dy = (g.boss_y - ty) * 2;
  g.boss_move_vy = dy / frames;
  g.boss_move_ay = dy / frames_sq;
  g.boss_move_y0 = g.boss_y;
}

}  // namespace

void boss_move_to(double x, double y) {
  boss_move_start(x, y, MOVE_TO_FRAMES);
}

void boss_move_to_centre(int frames) {
  boss_move_start(HOME_X, HOME_Y, frames);
}

void boss_move_step() {
  const int k = g.boss_move_cnt;
  g.boss_move_cnt += 1;
  g.boss_x = g.boss_move_x0 - (g.boss_move_vx * k - k * k * g.boss_move_ax * 0.5);
  g.boss_y = g.boss_move_y0 - (g.boss_move_vy * k - k * k * g.boss_move_ay * 0.5);
  if (g.boss_move_cnt >= g.boss_move_frames) g.boss_moving = 0;
}

double boss_angle_to_player() {
  return std::atan2(g.player.y - g.boss_y, g.player.x - g.boss_x);
}
