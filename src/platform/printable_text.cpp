/*
 * Walks the text once, copying each printable sequence whole and escaping one byte wherever none
 * starts.
 */
#include "platform/printable_text.h"

#include <cstdio>

namespace {

void escape(unsigned char c, std::string& out) {
  char hex[8];
  snprintf(hex, sizeof hex, "\\x%02X", c);
  out += hex;
}

// The length of the valid UTF-8 sequence at `at` that is no control character, or 0.
size_t printable_sequence(const std::string& s, size_t at) {
  const unsigned char c = static_cast<unsigned char>(s[at]);
  // The backslash is escaped too, so a literal \x1B in the input cannot pass for an escaped byte.
  if (c >= 0x20 && c < 0x7F) return c == '\\' ? 0 : 1;
  size_t n = 0;
  unsigned min = 0;
  unsigned code = 0;
  // C0 and C1 are left out because they could only start overlong forms.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, min = 0x80, code = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, min = 0x800, code = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, min = 0x10000, code = c & 0x07;
  } else {
    return 0;
  }
  if (at + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const unsigned char cont = static_cast<unsigned char>(s[at + k]);
    if ((cont & 0xC0) != 0x80) return 0;
    code = (code << 6) | (cont & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  const bool c1 = code >= 0x80 && code <= 0x9F;
  // Below `min` is an overlong form: E0 80 AF decodes to 0x2F, under 0x800.
  if (code < min || code > 0x10FFFF || surrogate || c1) return 0;
  return n;
}

}  // namespace

std::string printable_text(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t n = printable_sequence(text, at);
    if (n == 0) {
      escape(static_cast<unsigned char>(text[at]), out);
      // Only one byte is passed, so the next is judged afresh: C2 9B becomes \xC2\x9B.
      at += 1;
    } else {
      out.append(text, at, n);
      at += n;
    }
  }
  return out;
}
