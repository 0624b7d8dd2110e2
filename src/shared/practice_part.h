// What a practice play covers and how it ended. The practice menu chooses, the practice run plays
// it, and a replay of it keeps both in its header.
#pragma once

// What a practice play covers.
enum PracticePart {
  PART_STAGE,             // the stage from its beginning until the boss comes
  PART_FIRST_APPEARANCE,  // the boss's first appearance, all its phases
  PART_PHASE_FIRST,       // boss phase 1 (index 0) .. 7: one attack
  PRACTICE_PARTS = PART_PHASE_FIRST + 7,
};
// A play of the whole game, not a practice.
constexpr int NOT_PRACTICE = -1;

// How a practice play ended.
enum PracticeResult {
  RESULT_NONE,      // not with its part (left, retried, cut off)
  RESULT_CAPTURED,  // beaten without a bomb
  RESULT_BEATEN,    // beaten with a bomb
  RESULT_TIMED_OUT,
  RESULT_LOST,     // a ship was lost
  RESULT_REACHED,  // the stage part reached the boss
  RESULT_LAST = RESULT_REACHED,
};

// Which practice a play is: its part (NOT_PRACTICE for the whole game) and the shot power chosen.
struct PracticeMark {
  int part = NOT_PRACTICE;
  int power = 0;
  // Begun from a moment of a watched replay ("play from here") instead of the part's own start:
  // it starts wherever inside its part the replay stood.
  bool taken_over = false;
};

// The boss phase (index) a part of the boss starts at; the first appearance starts at the first.
constexpr int practice_part_phase(int part) {
  return part == PART_FIRST_APPEARANCE ? 0 : part - PART_PHASE_FIRST;
}
