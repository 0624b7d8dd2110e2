// Walking UTF-8 text a character at a time, as the font draws it.
#pragma once

#include <algorithm>
#include <cstdint>

// Decodes one UTF-8 sequence at *p and advances past it; malformed bytes read as U+FFFD.
uint32_t next_code_point(const unsigned char*& p);

// Whether `byte` begins a character (a text may be cut before it and stay whole UTF-8).
constexpr bool starts_character(unsigned char byte) {
  return (byte & 0xC0) != 0x80;
}

// The width of `text`'s widest line, each character `char_width(code)` pixels wide.
template <class CharWidth>
int widest_line(const char* text, CharWidth char_width) {
  int widest = 0, line = 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0) {
    const uint32_t code = next_code_point(p);
    line = code == '\n' ? 0 : line + char_width(code);
    widest = std::max(widest, line);
  }
  return widest;
}
