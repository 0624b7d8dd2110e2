/*
 * Tests single fields of a game record against their limits and remembers the outcome. A check on
 * a record field first notes which bytes it looked at, then tests the value and hands a broken
 * rule to fail, which clears ok_ and words the message. Built with a text buffer, the object
 * explains the first broken rule; built with a coverage vector, it marks bytes and writes no text.
 */
#include "record/state_check.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "record/game.h"

StateCheck::StateCheck(const Game& record, char* why, size_t why_size)
    : record_(reinterpret_cast<const unsigned char*>(&record)), why_(why), why_size_(why_size) {
  // Lets the caller read an empty string when no check fails; a buffer of size zero is left
  // untouched.
  if (why_size_ > 0) why_[0] = '\0';
}

StateCheck::StateCheck(const Game& record, std::vector<bool>& covered)
    : record_(reinterpret_cast<const unsigned char*>(&record)), covered_(&covered) {
  covered.assign(sizeof(Game), false);
}

void StateCheck::note(const void* field, size_t size) {
  if (covered_ == nullptr) return;
  // The byte offset only means something if the field lies inside the record itself, so callers
  // must pass a reference into it, not a copy.
  const size_t at = static_cast<size_t>(static_cast<const unsigned char*>(field) - record_);
  for (size_t i = at; i < at + size && i < covered_->size(); ++i) (*covered_)[i] = true;
}

void StateCheck::fail(const char* what, int index, const char* value) {
  // Later failures are dropped, so the message keeps naming the first broken rule.
  if (!ok_) return;
  ok_ = false;
  if (why_ == nullptr) return;
  // "enemy_burst.cnt" in slot 0 reads "enemy_burst[0].cnt".
  char outer[64] = "";
  if (within_ != nullptr && within_index_ >= 0)
    snprintf(outer, sizeof outer, "%s[%d].", within_, within_index_);
  else if (within_ != nullptr)
    snprintf(outer, sizeof outer, "%s.", within_);
  // The index goes before the first dot: for "enemy_burst.cnt" dot - what is 11, so "enemy_burst"
  // is printed, then the index, then ".cnt".
  const char* dot = std::strchr(what, '.');
  if (index < 0)
    snprintf(why_, why_size_, "%s%s is %s", outer, what, value);
  else if (dot == nullptr)
    snprintf(why_, why_size_, "%s%s[%d] is %s", outer, what, index, value);
  else
    snprintf(why_, why_size_, "%s%.*s[%d]%s is %s", outer, static_cast<int>(dot - what), what,
             index, dot, value);
}

void StateCheck::range(const char* what, int index, const int& field, int lo, int hi) {
  note(&field, sizeof field);
  outside(what, index, field, lo, hi);
}

// Notes no bytes, because the value may come from outside the record; range notes its field before
// calling here.
void StateCheck::outside(const char* what, int index, int value, int lo, int hi) {
  if (value >= lo && value <= hi) return;
  const std::string text =
      std::to_string(value) + ", not " + std::to_string(lo) + " to " + std::to_string(hi);
  fail(what, index, text.c_str());
}

void StateCheck::one_of(const char* what, int index, const int& field,
                        std::initializer_list<int> values) {
  note(&field, sizeof field);
  for (int v : values)
    if (field == v) return;
  std::string value = std::to_string(field) + ", not one of";
  for (int v : values) value += " " + std::to_string(v);
  fail(what, index, value.c_str());
}

void StateCheck::range(const char* what, int index, const double& field, double lo, double hi) {
  note(&field, sizeof field);
  // A NaN fails both comparisons and so is reported too.
  if (field >= lo && field <= hi) return;
  char value[96];
  snprintf(value, sizeof value, "%.17g, not %g to %g", field, lo, hi);
  fail(what, index, value);
}

void StateCheck::finite(const char* what, int index, const double& field, double limit) {
  note(&field, sizeof field);
  if (std::isfinite(field) && std::fabs(field) <= limit) return;
  char value[64];
  snprintf(value, sizeof value, "%.17g, out of bounds", field);
  fail(what, index, value);
}

void StateCheck::finite(const char* what, int index, const float& field) {
  note(&field, sizeof field);
  if (std::isfinite(field) && std::fabs(field) <= COORDINATE_LIMIT) return;
  char value[64];
  snprintf(value, sizeof value, "%.9g, out of bounds", static_cast<double>(field));
  fail(what, index, value);
}

void StateCheck::equal(const char* what, const void* field, const void* expected, size_t size) {
  note(field, size);
  // Compares raw bytes, so expected must have the same layout and hold at least size bytes.
  if (std::memcmp(field, expected, size) != 0) fail(what, -1, "not the game's own table");
}

void StateCheck::holds(const char* what, int index, bool holds, const void* field, size_t size) {
  note(field, size);
  if (!holds) fail(what, index, "out of step with the fields it depends on");
}
