#include "platform/platform.h"

#include <cstdio>

Platform* pf = nullptr;

int Platform::DrawTextFormat(int x, int y, unsigned color, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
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
