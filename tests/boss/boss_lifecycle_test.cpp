/*
 * Walks the boss through its time on the field and checks the shared game state after each stage:
 * entry at a fixed stage frame, a pause, an attack, then either the next phase or the end of the
 * appearance. Apart from the clock test, which runs play_frame, the tests call boss_step directly,
 * so the stage clock moves only where a test moves it. Phases 0 to 2 make up the first appearance
 * and 3 to 6 the second; a test reaches one by setting the stage frame and phase before it steps.
 */
#include <cmath>

#include "boss_fixture.h"
#include "session/main_loop.h"
#include "shared/sound.h"

namespace {

// The step that starts a phase counts as the first of these: state 1 holds for 140 steps and the
// attack opens on the 141st.
constexpr int PAUSE = 140;
constexpr int PHASE_FRAMES = 6080;  // pause plus every attack frame

}  // namespace

TEST_F(BossTest, EntersAtEitherEntryFrameClearingTheEnemySide) {
  struct Case {
    int stage_frame;
    int phase_before;
    int active_before;
    int phase_after;
    int active_after;
  };
  const Case cases[] = {
      {2300, 5, 0, 0, 1},  // the first entry starts over at phase 0, whatever came before
      {3550, 2, 0, 3, 1},  // the second continues after the first appearance's last phase
      {2301, 0, 0, 0, 0},  // no entry on other frames
      {2300, 1, 1, 1, 1},  // already on the field: no new entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage_frame);
    fresh_game();
    g.stage_frame = c.stage_frame;
    g.boss_phase = c.phase_before;
    g.boss_active = c.active_before;
    g.boss_state = 1;
    g.enemy[3].flag = 1;
    // Group and bullet are flagged separately because entry must clear both levels, not just close
    // the group.
    g.bullet_group[7].flag = 1;
    g.bullet_group[7].bullet[400].flag = 1;
    boss_step();
    EXPECT_EQ(g.boss_phase, c.phase_after);
    EXPECT_EQ(g.boss_active, c.active_after);
    const bool entered = c.active_before == 0 && c.active_after == 1;
    EXPECT_EQ(g.enemy[3].flag, entered ? 0 : 1);
    EXPECT_EQ(g.bullet_group[7].flag, entered ? 0 : 1);
    EXPECT_EQ(g.bullet_group[7].bullet[400].flag, entered ? 0 : 1);
    if (entered) {
      EXPECT_EQ(g.boss_state, 1);
      EXPECT_EQ(g.boss_time, 5940);
      EXPECT_EQ(g.boss_x, 192.0);
      EXPECT_EQ(g.boss_y, -30.0);  // the first move step leaves the boss where it is
      EXPECT_EQ(g.boss_cnt, 1);
    }
  }
}

TEST_F(BossTest, StageClockStandsStillWhileTheBossIsOnTheField) {
  // One frame before the entry. The first play frame moves the clock to 2300, the second brings
  // the boss in, and the other 28 must leave the clock there.
  g.stage_frame = 2299;
  for (int i = 0; i < 30; i++) play_frame();
  EXPECT_EQ(g.boss_active, 1);
  EXPECT_EQ(g.stage_frame, 2300);
}

TEST_F(BossTest, AttackBeginsAfterThePauseWithTheRoutineAlreadyRunOnce) {
  // Phase 3's attack fires at clock 0, so its bullets show that the routine ran.
  g.stage_frame = 3550;
  // Entry at 3550 moves on to phase 3 whatever phase is stored; 2 is what a finished first
  // appearance leaves behind.
  g.boss_phase = 2;
  g.boss_hp = -40;  // what the last phase left
  boss_step();
  for (int i = 1; i < PAUSE; i++) {
    boss_step();
    ASSERT_EQ(g.boss_state, 1) << "frame " << i;
  }
  EXPECT_EQ(g.boss_hp, -40);  // the gauge keeps the old value during the pause
  EXPECT_EQ(live_bullets(), 0);
  boss_step();
  EXPECT_EQ(g.boss_state, 2);
  EXPECT_EQ(g.boss_hp, 9000);
  EXPECT_EQ(g.boss_hp_max, 9000);
  EXPECT_EQ(g.boss_group.flag, 1);
  EXPECT_EQ(g.boss_group.cnt, 1);
  // The attack's first step has already taken one frame off 5940, matching the group counter of 1.
  EXPECT_EQ(g.boss_time, 5939);
  EXPECT_EQ(live_bullets(), 10);
}

TEST_F(BossTest, UndamagedPhaseTimesOutAfterItsFullLength) {
  struct Case {
    int phase;
    bool ends_appearance;
  };
  const Case cases[] = {{0, false}, {2, true}, {5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    fresh_game();
    g.stage_frame = c.phase < 3 ? 2300 : 3550;
    // boss_begin_phase moves the counter on by one, so the test starts one below the phase it
    // wants, which is -1 for phase 0.
    g.boss_phase = c.phase - 1;
    g.boss_active = 1;
    boss_begin_phase(0);
    boss_step();  // the step that began the phase
    // With the step above this makes 6080 steps: 140 of pause and 5940 of attack, which bring
    // boss_time to exactly 0. The phase ends only on the step after that.
    for (int i = 1; i < PHASE_FRAMES; i++) boss_step();
    ASSERT_EQ(g.boss_phase, c.phase);
    ASSERT_EQ(g.boss_state, 2);
    EXPECT_EQ(g.boss_time, 0);
    // Cleared so that the request seen below can only come from the step that ends the phase.
    g.se_request[SE_ENEMY_DEATH] = 0;
    boss_step();
    EXPECT_EQ(g.se_request[SE_ENEMY_DEATH], 1);
    EXPECT_EQ(g.boss_active, c.ends_appearance ? 0 : 1);
    EXPECT_EQ(g.boss_phase, c.ends_appearance ? c.phase : c.phase + 1);
    int small_power_items = 0;
    for (const Item& it : g.item) small_power_items += it.flag == 1 && it.kind == 0;
    EXPECT_EQ(small_power_items, c.ends_appearance ? 0 : 4);
    EXPECT_EQ(g.shake_active, c.ends_appearance ? 1 : 0);
  }
}

TEST_F(BossTest, HitPointsAtOrBelowZeroEndThePhaseNextStepAndSurplusIsLost) {
  struct Case {
    int hp;
    bool ends;
  };
  const Case cases[] = {{1, false}, {0, true}, {-25000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    fresh_game();
    g.stage_frame = 2300;
    boss_step();
    step_to_attack();
    ASSERT_EQ(g.boss_phase, 0);
    // A marker bullet in a high slot, to show whether the boss's table is emptied along with the
    // phase.
    place(2000, 0, 100, 100, 0, 0, 5);
    g.boss_hp = c.hp;
    boss_step();
    EXPECT_EQ(g.boss_phase, c.ends ? 1 : 0);
    EXPECT_EQ(g.boss_state, c.ends ? 1 : 2);
    EXPECT_EQ(g.boss_group.bullet[2000].flag, c.ends ? 0 : 1);
    if (!c.ends) continue;
    EXPECT_EQ(g.boss_hp, c.hp);  // kept until the next attack begins
    step_to_attack();
    // Phase 1 starts from its full 13000 even after -25000, so the overshoot is not charged to it.
    EXPECT_EQ(g.boss_hp, 13000);
    EXPECT_EQ(g.boss_hp_max, 13000);
  }
}

TEST_F(BossTest, LastPhaseEndsTheAppearanceWithoutAdvancingTheCounter) {
  through_pause_into(2);
  g.boss_hp = 0;
  const int cnt = g.boss_cnt;
  // An entry frame on purpose: the step that ends the appearance must record it as the defeat
  // frame and not bring the boss straight back.
  g.stage_frame = 2300;
  boss_step();
  EXPECT_EQ(g.boss_active, 0);
  EXPECT_EQ(g.boss_defeats, 1);
  EXPECT_EQ(g.boss_defeat_frame, 2300);
  EXPECT_EQ(g.boss_cnt, cnt);
  EXPECT_EQ(g.se_request[SE_BOSS_DEATH], 1);
  EXPECT_EQ(g.se_request[SE_ENEMY_DEATH], 1);
  EXPECT_EQ(g.boss_group.flag, 0);
  EXPECT_EQ(live_bullets(), 0);
  EXPECT_EQ(g.shake_active, 1);
  EXPECT_EQ(g.shake_amplitude, 10);
  EXPECT_EQ(g.shake_duration, 40);
  EXPECT_EQ(g.boss_burst[0].flag, 1);
  EXPECT_EQ(g.boss_burst[0].x, g.boss_x);
  EXPECT_EQ(g.boss_burst[0].y, g.boss_y);
  for (const Item& it : g.item) EXPECT_EQ(it.flag, 0);
  // Off the field the boss neither moves nor re-enters.
  const Game before = g;
  // The clock has to leave 2300 first, since an inactive boss would enter again on that frame.
  g.stage_frame = 2301;
  boss_step();
  EXPECT_EQ(g.boss_active, 0);
  EXPECT_EQ(g.boss_y, before.boss_y);
}

TEST_F(BossTest, RetryDuringTheSecondAppearanceStartsOverFromPhaseZero) {
  g.stage_frame = 3550;
  g.boss_phase = 2;
  boss_step();
  step_to_attack();
  // Ending phase 3 leaves the counter at 4, a value the restarted stage must not carry into its
  // first entry.
  g.boss_hp = 0;
  boss_step();
  ASSERT_EQ(g.boss_phase, 4);
  play_reset();
  EXPECT_EQ(g.boss_active, 0);
  g.stage_frame = 2300;
  boss_step();
  EXPECT_EQ(g.boss_phase, 0);
  EXPECT_EQ(g.boss_y, -30.0);
}

TEST_F(BossTest, WholeStageGoesThroughBothAppearancesAndAllSevenPhases) {
  // The play frame's clock rule, with every attack cut short by damage after 30 frames.
  int phases_attacked[7] = {};
  int order = 0;
  for (int frame = 0; frame < 20000 && g.boss_defeats < 2; frame++) {
    boss_step();
    // The group counter restarts with each attack, so 30 comes up once per phase and the damage is
    // dealt once.
    if (g.boss_active == 1 && g.boss_state == 2 && g.boss_group.cnt == 30) {
      phases_attacked[g.boss_phase] = ++order;
      g.boss_hp -= 20000;
    }
    // Tested after the step, so the frame of a defeat already advances the clock, from 2300 to
    // 2301, and the same entry cannot happen twice.
    if (g.boss_active == 0) g.stage_frame += 1;
  }
  EXPECT_EQ(g.boss_defeats, 2);
  EXPECT_EQ(g.boss_defeat_frame, 3550);
  // The running order must equal the phase number plus one, which catches a skipped, repeated or
  // swapped phase.
  for (int p = 0; p < 7; p++) EXPECT_EQ(phases_attacked[p], p + 1) << "phase " << p;
}

TEST_F(BossTest, HoverBobsWithTheGlobalFrameAndShowsLastFramesPosition) {
  g.stage_frame = 2300;
  boss_step();
  struct Case {
    int global_frame;
    double offset;
  };
  // 10 sin(2 pi k / 130) with k = global_frame mod 130
  const Case cases[] = {{0, 0.0},  {26, 9.510565162951535}, {130 + 26, 9.510565162951535},
                        {65, 0.0}, {13, 5.877852522924732}, {91, -9.510565162951535}};
  // Seven steps in all, well inside the 60-step entry glide, so the boss is still moving down in
  // each case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.global_frame);
    g.global_frame = c.global_frame;
    const double y_before = g.boss_y;
    boss_step();
    EXPECT_EQ(g.boss_draw_x, g.boss_x);
    EXPECT_NEAR(g.boss_draw_y, y_before + c.offset, 1e-9);
    EXPECT_GT(g.boss_y, y_before);  // the glide home has moved on since
  }
}
