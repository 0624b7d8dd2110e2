#include "boss/attacks.h"

#include <cmath>

#include "boss/boss_bullets.h"
#include "boss/movement.h"
#include "enemy/bullets.h"
#include "record/game.h"
#include "shared/play_field.h"
#include "shared/random.h"

namespace {

// Attack 4's bullets rise straight up, turned three quarters of the way round: the same heading
// as the ship's shots' -PI_HALF, but its cosine and sine differ in the last bits, so it stays
// this angle.
constexpr double RISING = PI + PI_HALF;

// The marks the attacks give their bullets (Bullet.state) and read in their later steps. A
// bullet's state starts unmarked, and attacks 1 and 2 read the unmarked state as their first
// mark: an unmarked bullet on the field splits clockwise in attack 1 and bounces off the left
// wall in attack 2.
constexpr BulletMark UNMARKED{0};
constexpr BulletMark SPLITS_CLOCKWISE =
    UNMARKED;  // attack 1: turns 45 degrees one way at 90 frames
constexpr BulletMark SPLITS_ANTICLOCKWISE{1};
constexpr BulletMark NO_SPLIT{2};
constexpr BulletMark BOUNCES_LEFT = UNMARKED;  // attack 2: off the left wall and the ceiling
constexpr BulletMark BOUNCES_RIGHT{1};         // off the right wall and the ceiling
constexpr BulletMark NO_BOUNCE{2};
constexpr BulletMark RISES_LEFT{1};  // attack 4: vanishes at RISE_TOP
constexpr BulletMark RISES_RIGHT{2};
constexpr BulletMark HALTS_THEN_DARTS{1};  // attack 5

// The two walls and the ceiling attack 2's streams bounce off.
constexpr double REBOUND_LEFT = 9.0;
constexpr double REBOUND_RIGHT = 375.0;
constexpr double REBOUND_TOP = 9.0;
// Attack 4's rising bullets vanish at this height and burst into rings there.
constexpr double RISE_TOP = 150.0;
constexpr double RISE_LEFT_X = 62.0;
constexpr double RISE_RIGHT_X = 334.0;

// Fires from the boss's logical position.
void fire_from_boss(double angle, double step, double speed, int kind, int color, BulletMark mark,
                    Ways ways) {
  boss_fire(g.boss_x, g.boss_y, angle, step, speed, kind, color, mark, ways);
}

// Ring at the ship every 30 frames, a sweeping fan below, and turning pairs beside the boss.
void boss_attack_0() {
  const int t = g.boss_group.cnt;
  if (t <= 0) return;
  if (t % 30 == 0)
    fire_from_boss(boss_angle_to_player(), turn_in(20), 3.0, KIND_ROUND, COLOR_HEAVY, UNMARKED,
                   Ways{20});
  if (t % 5 == 0 && t % 300 < 150) {
    fire_from_boss(PI_HALF + PI_QUARTER * std::sin(t * turn_in(30)), turn_in(22), 2.0, KIND_ROUND,
                   COLOR_MEDIUM, UNMARKED, Ways{10});
  }
  if (t % 5 == 0 && t % 300 < 240) {
    boss_fire(g.boss_x - 30, g.boss_y + 50, t + PI_HALF, PI_HALF, 1.0, KIND_SMALL, COLOR_LIGHT,
              UNMARKED, Ways{2});
    boss_fire(g.boss_x + 30, g.boss_y + 50, PI_HALF - t, PI_HALF, 1.0, KIND_SMALL, COLOR_LIGHT,
              UNMARKED, Ways{2});
  }
}

// Paired rings that split 45 degrees apart after 90 frames of flight.
void boss_attack_1() {
  const int t = g.boss_group.cnt;
  if (t > 0) {
    if (t % 10 == 0 && t % 300 <= 150) {
      fire_from_boss(boss_angle_to_player(), turn_in(30), 2.0, KIND_ROUND, COLOR_MEDIUM,
                     SPLITS_CLOCKWISE, Ways{30});
      fire_from_boss(boss_angle_to_player(), turn_in(30), 2.0, KIND_ROUND, COLOR_MEDIUM,
                     SPLITS_ANTICLOCKWISE, Ways{30});
    }
    if (t % 50 == 0 && t % 300 <= 250) {
      fire_from_boss(PI_HALF, turn_in(30), 1.0, KIND_ROUND, COLOR_LIGHT, SPLITS_CLOCKWISE,
                     Ways{30});
      fire_from_boss(PI_HALF, turn_in(30), 1.0, KIND_ROUND, COLOR_LIGHT, SPLITS_ANTICLOCKWISE,
                     Ways{30});
    }
    if (t % 60 == 0)
      fire_from_boss(boss_angle_to_player(), turn_in(10), 2.0, KIND_RICE, COLOR_HEAVY, NO_SPLIT,
                     Ways{10});
  }
  for (Bullet& b : g.boss_group.bullet) {
    if (b.flag <= 0 || b.cnt != 90) continue;
    if (b.state == SPLITS_CLOCKWISE.value) b.angle += PI_QUARTER;
    if (b.state == SPLITS_ANTICLOCKWISE.value) b.angle -= PI_QUARTER;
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
    boss_fire(g.boss_x - 100, g.boss_y + 10, t * turn_in(150), 0, 2.0, KIND_SMALL, COLOR_MEDIUM,
              BOUNCES_LEFT, Ways{1});
    boss_fire(g.boss_x + 100, g.boss_y + 10, t * turn_in(300), 0, 2.0, KIND_SMALL, COLOR_MEDIUM,
              BOUNCES_RIGHT, Ways{1});
  }
  if (t >= 30 && t % 40 == 0 && t % 300 <= 100) {
    fire_from_boss(boss_angle_to_player(), turn_in(20), 3.0, KIND_ROUND, COLOR_RANDOM, NO_BOUNCE,
                   Ways{20});
  }
  for (Bullet& b : g.boss_group.bullet) {
    if (b.flag <= 0) continue;
    const bool left = b.state == BOUNCES_LEFT.value, right = b.state == BOUNCES_RIGHT.value;
    if (!left && !right) continue;
    if (left && b.x < REBOUND_LEFT) b.angle = PI - b.angle;
    if (right && b.x > REBOUND_RIGHT) b.angle = PI - b.angle;
    if (b.y < REBOUND_TOP) b.angle = PI2 - b.angle;
  }
}

// Two streams swinging about the ship and a rotating 8-way ring, every third frame.
void boss_attack_3() {
  const int t = g.boss_group.cnt;
  if (t % 3 != 0) return;
  const double s = std::sin(t * turn_in(180));
  const double v = g.difficulty == 1 ? 4.0 : 3.0;
  fire_from_boss(boss_angle_to_player() + s * PI * 0.25, 0, v, KIND_ROUND, COLOR_LIGHT, UNMARKED,
                 Ways{1});
  fire_from_boss(boss_angle_to_player() - s * PI * 0.25, 0, v, KIND_ROUND, COLOR_LIGHT, UNMARKED,
                 Ways{1});
  fire_from_boss(PI_HALF + PI2 * s, turn_in(8), 3.0, KIND_SMALL, COLOR_LIGHT, UNMARKED, Ways{8});
}

// Large bullets rise from the bottom and burst into rings near the top.
void boss_attack_4() {
  const int t = g.boss_group.cnt;
  if (t % 300 == 0) boss_move_to(RISE_LEFT_X, 80);
  if (t % 300 == 100) boss_move_to(RISE_RIGHT_X, 80);
  if (t % 180 == 0) {
    boss_fire(RISE_LEFT_X, FIELD_H, RISING, 0, 4.0, KIND_LARGE, COLOR_DEADLY, RISES_LEFT, Ways{1});
    boss_fire(RISE_RIGHT_X, FIELD_H, RISING, 0, 4.0, KIND_LARGE, COLOR_DEADLY, RISES_RIGHT,
              Ways{1});
  }
  for (Bullet& b : g.boss_group.bullet) {
    if (b.flag <= 0) continue;
    const bool rising = b.state == RISES_LEFT.value || b.state == RISES_RIGHT.value;
    if (rising && b.y <= RISE_TOP) free_bullet(b);
  }
  const int u = t % 180;
  if (u >= 77 && u <= 160 && t % 10 == 0) {
    boss_fire(RISE_LEFT_X, RISE_TOP, t + PI_HALF, turn_in(20), 3.0, KIND_ROUND, COLOR_HEAVY,
              UNMARKED, Ways{20});
    boss_fire(RISE_RIGHT_X, RISE_TOP, PI_HALF - t, turn_in(20), 3.0, KIND_ROUND, COLOR_HEAVY,
              UNMARKED, Ways{20});
  }
}

// A rotating pair stream that halts, then darts at the ship; rings straight down between.
void boss_attack_5() {
  constexpr int HALT_AGE = 40;
  constexpr int DART_AGE = 60;
  constexpr double DART_SPEED = 6.0;
  const int r = g.boss_group.cnt % 160;
  if (r <= 100 && r % 6 < 4)
    fire_from_boss(r * turn_in(150), PI, 3.0, KIND_SMALL, COLOR_MEDIUM, HALTS_THEN_DARTS, Ways{2});
  if (r % 9 == 0 && r <= 100)
    fire_from_boss(PI_HALF, turn_in(25), 4.0, KIND_ROUND, COLOR_DEADLY, UNMARKED, Ways{25});
  for (Bullet& b : g.boss_group.bullet) {
    if (b.flag <= 0 || b.state != HALTS_THEN_DARTS.value) continue;
    if (b.cnt == HALT_AGE) b.speed = 0;
    if (b.cnt == DART_AGE) {
      b.speed = DART_SPEED;
      b.angle = std::atan2(g.player.y - b.y, g.player.x - b.x);
    }
  }
}

struct Shot {
  double speed;
  int color;  // BELOW_LIGHT becomes COLOR_LIGHT when raised on hard
};
constexpr int BELOW_LIGHT = COLOR_LIGHT - 1;
constexpr int DRAWN_AT_FIRING = -2;  // one of the graded colours, drawn per bullet as it is fired
constexpr Shot kSprayNormal[] = {{5.0, COLOR_LIGHT},
                                 {5.0, COLOR_MEDIUM},
                                 {5.0, COLOR_HEAVY},
                                 {5.0, COLOR_DEADLY},
                                 {5.0, DRAWN_AT_FIRING}};
constexpr Shot kSprayHard[] = {{6.0, BELOW_LIGHT},  {4.0, BELOW_LIGHT},  {6.0, COLOR_LIGHT},
                               {6.0, COLOR_MEDIUM}, {5.0, COLOR_DEADLY}, {5.0, DRAWN_AT_FIRING}};

template <int N>
void spray(const Shot (&shots)[N]) {
  for (const Shot& s : shots) {
    // The angle is drawn before the colour.
    const double angle = rand_pm(PI2);
    const int color = s.color == DRAWN_AT_FIRING ? RandomInt(COLOR_HEAVY) : s.color;
    fire_from_boss(angle, 0, s.speed, KIND_ROUND, color, UNMARKED, Ways{1});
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
