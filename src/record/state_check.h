// Checks a game record against the rules field by field: every field that indexes a table, sizes a
// loop or picks a routine must lie inside what it indexes, sizes or picks; counters stay far from
// overflowing; positions are finite. A replay's start state is checked so before it is played,
// and the soak checks the record after every frame. Each subsystem checks its own part of the
// record next to its fields (shared/shell_state_check.cpp, player/player_state_check.cpp, ...);
// the check of the whole record is check_game_state in shell/invariants.h.
//
// So that no field is forgotten, every check names the field itself (a reference into the
// record), and a walk over the record (the test of the state checks) asks every check to look at
// every slot, free ones too, and finds any byte of the record that no check has looked at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Game;

// Far beyond any count a play reaches (a replay holds at most 2^26 iterations), far enough below
// INT_MAX that a count from a start state cannot overflow during a replay.
constexpr int COUNTER_LIMIT = 1000000000;
// Positions, angles and speeds stay far inside this whatever moves them; beyond it is a runaway
// value.
constexpr double COORDINATE_LIMIT = 1.0e6;
// Far beyond any ship's, shot's, bullet's, enemy's or the boss's speed: the hit test walks a path
// in steps of its radii, so a runaway speed would make it walk for ever.
constexpr double SPEED_LIMIT = 1000.0;
// The most opaque a picture is drawn.
constexpr int ALPHA_LIMIT = 255;

class StateCheck {
 public:
  // Checks fields of `record`; the first broken one is written into `why`.
  StateCheck(const Game& record, char* why, size_t why_size);
  // The walk over the record: every slot is looked at and every byte a check looks at is noted
  // in `covered` (one flag per byte of the record).
  StateCheck(const Game& record, std::vector<bool>& covered);

  // While one lives, the fields checked are named as inside `what` (its slot `index`, -1 for
  // none): "bullet.x" in slot 899 inside bullet_group 3 reads "bullet_group[3].bullet[899].x".
  class Within {
   public:
    Within(StateCheck& c, const char* what, int index)
        : c_(c), what_(c.within_), index_(c.within_index_) {
      c.within_ = what;
      c.within_index_ = index;
    }
    ~Within() {
      c_.within_ = what_;
      c_.within_index_ = index_;
    }
    Within(const Within&) = delete;
    Within& operator=(const Within&) = delete;

   private:
    StateCheck& c_;
    const char* what_;
    int index_;
  };

  bool ok() const { return ok_; }
  bool walking() const { return covered_ != nullptr; }
  // Whether a table slot with this flag needs its other fields checked: when it is live, and on
  // the walk over the record always.
  bool live(int flag) const { return flag != 0 || covered_ != nullptr; }

  // `what` names the field as the code does ("enemy_burst", "cnt"); `index` is its slot, -1 for
  // none.
  void range(const char* what, int index, const int& field, int lo, int hi);
  void one_of(const char* what, int index, const int& field, std::initializer_list<int> values);
  void counter(const char* what, int index, const int& field) {
    range(what, index, field, -COUNTER_LIMIT, COUNTER_LIMIT);
  }
  void range(const char* what, int index, const double& field, double lo, double hi);
  void finite(const char* what, int index, const double& field, double limit = COORDINATE_LIMIT);
  void finite(const char* what, int index, const float& field);
  // A field every value of which the game handles (a picture handle, a flag compared with one
  // value, a random state).
  template <class T>
  void any(const T& field) {
    note(&field, sizeof field);
  }
  // A constant table kept in the record: it must hold what the game put there.
  void equal(const char* what, const void* field, const void* expected, size_t size);
  // A value from outside the record that the record's rules depend on (a setting).
  void outside(const char* what, int index, int value, int lo, int hi);
  // A rule that ties fields together, already decided by the caller.
  void holds(const char* what, int index, bool holds, const void* field, size_t size);

 private:
  void note(const void* field, size_t size);
  void fail(const char* what, int index, const char* value);

  const unsigned char* record_;
  char* why_ = nullptr;
  size_t why_size_ = 0;
  std::vector<bool>* covered_ = nullptr;
  bool ok_ = true;
  const char* within_ = nullptr;
  int within_index_ = -1;
};
