// The names of the keyboard keys a player may bind, as the settings file and the Keyboard page
// write them ("Z", "LShift", "Up", "Keypad4", ...), by their code in the 256-entry key table.
#pragma once

// The key's name, or nullptr when the code is not a key a player may bind (media and system
// keys, and codes no key reports).
const char* key_name(int code);
// The code of a named key (names as key_name gives them, compared exactly), or 0 for none.
int key_code_by_name(const char* name);
