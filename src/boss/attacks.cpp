#include "boss/attacks.h"

#include <cmath>

#include "boss/boss_bullets.h"
#include "boss/movement.h"
#include "enemy/bullet_patterns.h"
#include "shell/game.h"
#include "shell/random.h"

namespace {

constexpr double PI_QUARTER = 0.78539816339745;
constexpr double PI_TENTH = 0.31415926535898003;
constexpr double STRAIGHT_UP = 4.7123889803847;
constexpr double STEP_30_WAY = 0.20943951023932;  // 2 pi / 30
constexpr double STEP_10_WAY = 0.6283185307179601;
constexpr double STEP_22_WAY = 0.2855993321445273;
constexpr double STEP_25_WAY = 0.251327412287184;
constexpr double TURN_150 = 0.041887902047864;     // 2 pi / 150 per frame
constexpr double TURN_300 = 0.020943951023932;     // 2 pi / 300 per frame
constexpr double SWEEP_30 = 0.20943951023932;      // one sweep every 30 frames
constexpr double SWING_180 = 0.03490658503988667;  // one sweep every 180 frames

// Bullet shapes.
constexpr int KIND_LARGE = 0;
constexpr int KIND_ROUND = 1;
constexpr int KIND_RICE = 2;
constexpr int KIND_SMALL = 3;

// The two walls and the ceiling attack 2's streams bounce off.
constexpr double REBOUND_LEFT = 9.0;
constexpr double REBOUND_RIGHT = 375.0;
constexpr double REBOUND_TOP = 9.0;
// Attack 4's rising bullets vanish at this height and burst into rings there.
constexpr double RISE_TOP = 150.0;
constexpr double RISE_LEFT_X = 62.0;
constexpr double RISE_RIGHT_X = 334.0;
constexpr double FIELD_BOTTOM = 448.0;

// Fires from the boss's logical position.
void fire_from_boss(double angle, double step, double speed, int kind, int color, int state,
                    int count) {
  boss_fire(g.boss_x, g.boss_y, angle, step, speed, kind, color, state, count);
}

// Ring at the ship every 30 frames, a sweeping fan below, and turning pairs beside the boss.
void boss_attack_0() {
  const int t = g.boss_group.cnt;
  if (t <= 0) return;
  if (t % 30 == 0) fire_from_boss(boss_angle_to_player(), PI_TENTH, 3.0, KIND_ROUND, 2, 0, 20);
  if (t % 5 == 0 && t % 300 < 150) {
    fire_from_boss(PI_HALF + PI_QUARTER * std::sin(t * SWEEP_30), STEP_22_WAY, 2.0, KIND_ROUND, 1,
                   0, 10);
  }
  if (t % 5 == 0 && t % 300 < 240) {
    boss_fire(g.boss_x - 30, g.boss_y + 50, t + PI_HALF, PI_HALF, 1.0, KIND_SMALL, 0, 0, 2);
    boss_fire(g.boss_x + 30, g.boss_y + 50, PI_HALF - t, PI_HALF, 1.0, KIND_SMALL, 0, 0, 2);
  }
}

// Paired rings that split 45 degrees apart after 90 frames of flight.
void boss_attack_1() {
  const int t = g.boss_group.cnt;
  if (t > 0) {
    if (t % 10 == 0 && t % 300 <= 150) {
      fire_from_boss(boss_angle_to_player(), STEP_30_WAY, 2.0, KIND_ROUND, 1, 0, 30);
      fire_from_boss(boss_angle_to_player(), STEP_30_WAY, 2.0, KIND_ROUND, 1, 1, 30);
    }
    if (t % 50 == 0 && t % 300 <= 250) {
      fire_from_boss(PI_HALF, STEP_30_WAY, 1.0, KIND_ROUND, 0, 0, 30);
      fire_from_boss(PI_HALF, STEP_30_WAY, 1.0, KIND_ROUND, 0, 1, 30);
    }
    if (t % 60 == 0) fire_from_boss(boss_angle_to_player(), STEP_10_WAY, 2.0, KIND_RICE, 2, 2, 10);
  }
  for (Bullet& b : g.boss_group.bullet) {
    if (b.flag <= 0 || b.cnt != 90) continue;
    if (b.state == 0) b.angle += PI_QUARTER;
    if (b.state == 1) b.angle -= PI_QUARTER;
  }
}

// Two emitters beside a swaying boss whose streams bounce off the walls and the ceiling.
void boss_attack_2() {
  const int t = g.boss_group.cnt;
  if (t % 360 == 180) boss_move_to(132, 80);
  if (t % 360 == 359) boss_move_to(264, 80);
  // On hard the stream window closes at a different moment each time it is asked.
  const int window = g.difficulty == 1 ? 100 + RandomInt(50) : 80;
  if (t % 500 <= window && t % 6 < 4) {
    boss_fire(g.boss_x - 100, g.boss_y + 10, t * TURN_150, 0, 2.0, KIND_SMALL, 1, 0, 1);
    boss_fire(g.boss_x + 100, g.boss_y + 10, t * TURN_300, 0, 2.0, KIND_SMALL, 1, 1, 1);
  }
  if (t >= 30 && t % 40 == 0 && t % 300 <= 100) {
    fire_from_boss(boss_angle_to_player(), PI_TENTH, 3.0, KIND_ROUND, 4, 2, 20);
  }
  for (Bullet& b : g.boss_group.bullet) {
    if (b.flag <= 0 || (b.state != 0 && b.state != 1)) continue;
    if (b.state == 0 && b.x < REBOUND_LEFT) b.angle = PI - b.angle;
    if (b.state == 1 && b.x > REBOUND_RIGHT) b.angle = PI - b.angle;
    if (b.y < REBOUND_TOP) b.angle = PI2 - b.angle;
  }
}

// Two streams swinging about the ship and a rotating 8-way ring, every third frame.
void boss_attack_3() {
  const int t = g.boss_group.cnt;
  if (t % 3 != 0) return;
  const double s = std::sin(t * SWING_180);
  const double v = g.difficulty == 1 ? 4.0 : 3.0;
  fire_from_boss(boss_angle_to_player() + s * PI * 0.25, 0, v, KIND_ROUND, 0, 0, 1);
  fire_from_boss(boss_angle_to_player() - s * PI * 0.25, 0, v, KIND_ROUND, 0, 0, 1);
  fire_from_boss(PI_HALF + PI2 * s, PI_QUARTER, 3.0, KIND_SMALL, 0, 0, 8);
}

// Large bullets rise from the bottom and burst into rings near the top.
void boss_attack_4() {
  const int t = g.boss_group.cnt;
  if (t % 300 == 0) boss_move_to(RISE_LEFT_X, 80);
  if (t % 300 == 100) boss_move_to(RISE_RIGHT_X, 80);
  if (t % 180 == 0) {
    boss_fire(RISE_LEFT_X, FIELD_BOTTOM, STRAIGHT_UP, 0, 4.0, KIND_LARGE, 3, 1, 1);
    boss_fire(RISE_RIGHT_X, FIELD_BOTTOM, STRAIGHT_UP, 0, 4.0, KIND_LARGE, 3, 2, 1);
  }
  for (Bullet& b : g.boss_group.bullet) {
    if (b.flag > 0 && (b.state == 1 || b.state == 2) && b.y <= RISE_TOP) {
      b.flag = 0;
      b.grazed = 0;
    }
  }
  const int u = t % 180;
  if (u >= 77 && u <= 160 && t % 10 == 0) {
    boss_fire(RISE_LEFT_X, RISE_TOP, t + PI_HALF, PI_TENTH, 3.0, KIND_ROUND, 2, 0, 20);
    boss_fire(RISE_RIGHT_X, RISE_TOP, PI_HALF - t, PI_TENTH, 3.0, KIND_ROUND, 2, 0, 20);
  }
}

// A rotating pair stream that halts, then darts at the ship; rings straight down between.
void boss_attack_5() {
  constexpr int HALT_AGE = 40;
  constexpr int DART_AGE = 60;
  constexpr double DART_SPEED = 6.0;
  const int r = g.boss_group.cnt % 160;
  if (r <= 100 && r % 6 < 4) fire_from_boss(r * TURN_150, PI, 3.0, KIND_SMALL, 1, 1, 2);
  if (r % 9 == 0 && r <= 100) fire_from_boss(PI_HALF, STEP_25_WAY, 4.0, KIND_ROUND, 3, 0, 25);
  for (Bullet& b : g.boss_group.bullet) {
    if (b.flag <= 0 || b.state != 1) continue;
    if (b.cnt == HALT_AGE) b.speed = 0;
    if (b.cnt == DART_AGE) {
      b.speed = DART_SPEED;
      b.angle = std::atan2(g.player.y - b.y, g.player.x - b.x);
    }
  }
}

struct Shot {
  double speed;
  int color;  // -1 becomes 0 when raised on hard; RANDOM_COLOR draws 0..2 per bullet
};
constexpr int RANDOM_COLOR = -2;
constexpr Shot kSprayNormal[] = {{5.0, 0}, {5.0, 1}, {5.0, 2}, {5.0, 3}, {5.0, RANDOM_COLOR}};
constexpr Shot kSprayHard[] = {{6.0, -1}, {4.0, -1}, {6.0, 0},
                               {6.0, 1},  {5.0, 3},  {5.0, RANDOM_COLOR}};

template <int N>
void spray(const Shot (&shots)[N]) {
  for (const Shot& s : shots) {
    // The angle is drawn before the colour.
    const double angle = rand_pm(PI2);
    const int color = s.color == RANDOM_COLOR ? RandomInt(2) : s.color;
    fire_from_boss(angle, 0, s.speed, KIND_ROUND, color, 0, 1);
  }
}

// Single bullets in random directions every other frame.
void boss_attack_6() {
  const int t = g.boss_group.cnt;
  if (t <= 0 || t % 2 != 0) return;
  if (g.difficulty == 1) {
    spray(kSprayHard);
  } else {
    spray(kSprayNormal);
  }
}

}  // namespace

const BossAttack boss_attack[BOSS_PHASE_COUNT] = {boss_attack_0, boss_attack_1, boss_attack_2,
                                                  boss_attack_3, boss_attack_4, boss_attack_5,
                                                  boss_attack_6};
