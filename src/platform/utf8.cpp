/*
 * Turns UTF-8 bytes into code points one call at a time, moving the caller's pointer.
 */
#include "platform/utf8.h"

namespace {

constexpr uint32_t REPLACEMENT_CHAR = 0xFFFD;

}  // namespace

uint32_t next_code_point(const unsigned char*& p) {
  const unsigned char lead = *p++;
  if (lead < 0x80) return lead;
  int extra = 0;
  uint32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    return REPLACEMENT_CHAR;
  }
  for (int i = 0; i < extra; ++i) {
    // A zero terminator fails this test too, so a sequence cut short never runs past the text's
    // end.
    if ((*p & 0xC0) != 0x80) return REPLACEMENT_CHAR;  // stops before the stray byte
    code = code << 6 | (*p++ & 0x3F);
  }
  return code;
}
