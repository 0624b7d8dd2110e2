// The runner's input script: which keys are held in which main-loop iterations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/input.h"

// The keyboard keys a script may name, with their scan code.
struct ScriptKey {
  const char* name;
  int scan_code;
};
constexpr int SCRIPT_KEY_COUNT = 15;
extern const ScriptKey kScriptKeys[SCRIPT_KEY_COUNT];

// Keys held in one iteration: bit i of `keyboard` is kScriptKeys[i]; `pad` is pad 1's own word.
struct HeldKeys {
  uint32_t keyboard = 0;
  uint32_t pad = 0;
};

// What the platform reports while `keys` are held: the scan codes of the keyboard keys, pad 1's
// word alone, and the combined word with the keyboard map's bits added.
InputFrame input_frame_of(HeldKeys keys);

struct ScriptLine {
  int first = 0;
  int last = 0;  // inclusive
  HeldKeys keys;
};

struct InputScript {
  std::vector<ScriptLine> lines;
  // What is held in iteration `iter`: every line covering it, added up.
  HeldKeys held_at(int iter) const;
};

// Parses the script text. On a malformed line returns false and sets `error` to a message
// naming the line number.
bool parse_input_script(const std::string& text, InputScript& out, std::string& error);
