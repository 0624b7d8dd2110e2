/*
 * Turns script text into inclusive iteration ranges with their keys, then answers which keys are
 * down in a given iteration and what the platform would report for them. Keys travel as bits: a
 * name's position in kScriptKeys is its bit in the keyboard word, and input_frame_of turns that
 * bit back into a scan code. Parsing stops at the first malformed line.
 */
#include "app/runner/input_script.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/key_codes.h"
#include "platform/keyboard_word.h"
#include "record/shell_state.h"

const ScriptKey kScriptKeys[SCRIPT_KEY_COUNT] = {
    {"Up", KEY_UP},         {"Down", KEY_DOWN},   {"Left", KEY_LEFT},     {"Right", KEY_RIGHT},
    {"Z", KEY_Z},           {"X", KEY_X},         {"C", KEY_C},           {"A", KEY_A},
    {"S", KEY_S},           {"D", KEY_D},         {"Q", KEY_Q},           {"W", KEY_W},
    {"Escape", KEY_ESCAPE}, {"Space", KEY_SPACE}, {"LShift", KEY_LSHIFT},
};

namespace {

bool parse_iteration(const std::string& text, int& out) {
  // strtol would also take leading spaces or a sign, so the first character has to be a digit.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  errno = 0;
  char* end = nullptr;
  const long v = strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool parse_range(const std::string& token, int& first, int& last) {
  const size_t dash = token.find('-');
  if (dash == std::string::npos) {
    if (!parse_iteration(token, first)) return false;
    last = first;
    return true;
  }
  // "10-20" gives 10 and 20; "20-10", "10-" and "1-2-3" are refused, the last because "2-3" is not
  // a plain number.
  return parse_iteration(token.substr(0, dash), first) &&
         parse_iteration(token.substr(dash + 1), last) && last >= first;
}

bool add_key(const std::string& name, HeldKeys& keys) {
  for (int i = 0; i < SCRIPT_KEY_COUNT; ++i) {
    if (name == kScriptKeys[i].name) {
      // Z is at index 4, so it sets bit 4, 0x10; naming a key twice changes nothing.
      keys.keyboard |= 1u << i;
      return true;
    }
  }
  int bit = 0;
  // The length limit leaves room for two digits: "Pad7" and "Pad07" both read as 7, while "Pad007"
  // is refused.
  if (name.compare(0, 3, "Pad") == 0 && parse_iteration(name.substr(3), bit) && bit < PAD_BITS &&
      name.size() <= 5) {
    keys.pad |= 1u << bit;
    return true;
  }
  return false;
}

}  // namespace

bool parse_input_script(const std::string& text, InputScript& out, std::string& error) {
  // Earlier content is dropped; after a failure, out still holds the lines before the malformed
  // one.
  out.lines.clear();
  std::istringstream lines(text);
  std::string raw;
  for (int number = 1; std::getline(lines, raw); ++number) {
    const size_t hash = raw.find('#');
    if (hash != std::string::npos) raw.erase(hash);
    std::istringstream tokens(raw);
    std::string range;
    if (!(tokens >> range)) continue;  // blank or comment only
    ScriptLine line;
    if (!parse_range(range, line.first, line.last)) {
      error = "line " + std::to_string(number) + ": \"" + range +
              "\" is not an iteration FIRST or a range FIRST-LAST";
      return false;
    }
    std::string key;
    while (tokens >> key) {
      if (!add_key(key, line.keys)) {
        error = "line " + std::to_string(number) + ": unknown key \"" + key + "\"";
        return false;
      }
    }
    if (line.keys.keyboard == 0 && line.keys.pad == 0) {
      error = "line " + std::to_string(number) + ": no key after the iterations";
      return false;
    }
    out.lines.push_back(line);
  }
  return true;
}

InputFrame input_frame_of(HeldKeys keys) {
  char table[KEY_COUNT] = {};
  InputFrame input{};
  for (int i = 0; i < SCRIPT_KEY_COUNT; ++i) {
    if ((keys.keyboard >> i & 1u) == 0) continue;
    table[kScriptKeys[i].scan_code] = 1;
    input.set_key(kScriptKeys[i].scan_code);
  }
  input.pad1 = keys.pad;
  // The table repeats the held keys by scan code because keyboard_pad_word works from such a
  // table, not from the script's bits.
  input.pad_combined = keys.pad | static_cast<uint32_t>(keyboard_pad_word(table));
  return input;
}

HeldKeys InputScript::held_at(int iter) const {
  HeldKeys held;
  for (const ScriptLine& line : lines) {
    if (iter < line.first || iter > line.last) continue;
    held.keyboard |= line.keys.keyboard;
    held.pad |= line.keys.pad;
  }
  return held;
}
