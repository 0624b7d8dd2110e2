/*
 * The formatting calls build their text in a fixed buffer and hand it to the virtual DrawText or
 * DebugText.
 */
#include "platform/platform.h"

#include <cstdio>

#include "platform/utf8.h"

Platform* pf = nullptr;

int Platform::DrawTextFormat(int x, int y, unsigned color, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  // Bounded by the buffer: longer text is cut to 511 bytes plus the terminator.
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return DrawText(x, y, text, color);
}

int Platform::DebugPrint(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return DebugText(text);
}

int fixed_text_width(const char* text) {
  if (text == nullptr) return 0;
  // ASCII counts 8 pixels, anything else 16.
  return widest_line(text,
                     [](uint32_t code) { return code < 0x80 ? FIXED_CHAR_W : 2 * FIXED_CHAR_W; });
}
