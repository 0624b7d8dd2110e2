// Walking UTF-8 text a character at a time, as the font draws it.
#pragma once

#include <cstdint>

// Decodes one UTF-8 sequence at *p and advances past it; malformed bytes read as U+FFFD.
uint32_t next_code_point(const unsigned char*& p);

// Whether `byte` begins a character (a text may be cut before it and stay whole UTF-8).
constexpr bool starts_character(unsigned char byte) {
  return (byte & 0xC0) != 0x80;
}
