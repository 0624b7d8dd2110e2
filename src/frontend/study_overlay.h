// What studying a watched replay shows around its play: a timeline under the field (the play's
// length, where it stands, marks for ships lost, bombs and boss phases begun), the keys held in
// the frame shown, the study's speed, and a line of the keys that act. The field itself is left
// alone but for the hitbox, which the play frame draws while studying. The watch decides; this
// only draws.
#pragma once

#include <cstdint>

#include "shared/input.h"

enum class StudyMarkKind : uint8_t { ShipLost, Bomb, PhaseBegun };
struct StudyMark {
  uint32_t at;  // the iteration it happened in (1 = the first)
  StudyMarkKind kind;
};
// Far more than a play can have: every ship and bomb of a long practice session and every phase.
constexpr int STUDY_MARK_MAX = 1024;

// The ship's controls as play reads them from one iteration's input (keyboard or pad, by the
// replay's settings).
struct ControlsHeld {
  bool up, down, left, right, shot, bomb, slow;
};
ControlsHeld controls_held(const InputFrame& in);

struct StudyView {
  uint32_t at;      // iterations played
  uint32_t length;  // the replay's iterations
  uint32_t known;   // marks are known up to here (the rest of the bar is drawn darker)
  const StudyMark* marks;
  int mark_count;
  ControlsHeld held;
  int slow;  // 1, 2 or 4: a shown frame every this many display frames
  int fast;  // 1, 2 or 4 iterations per shown frame
  bool paused;
};
void draw_study_overlay(const StudyView& view);

// The keys of a study, for the watch's pause menu: three lines `line` apart, each fitted to
// `width`.
// The last line, Return's, only where the watch offers to play on from it.
void draw_study_help(int x, int y, int width, int line, bool can_take_over);
