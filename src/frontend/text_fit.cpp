#include "frontend/text_fit.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "platform/utf8.h"

namespace {

constexpr char ELLIPSIS[] = "\xE2\x80\xA6";  // …

// The width of the first `length` bytes of `text`.
int width_of(const char* text, size_t length) {
  char part[FIT_LINE_BYTES];
  length = std::min(length, sizeof part - 1);
  std::memcpy(part, text, length);
  part[length] = '\0';
  return pf->TextWidth(part);
}

// The longest beginning of `text` (its first `length` bytes at most), cut between characters,
// that is at most `width` wide with `tail` after it; 0 when not even one character fits. The
// width only grows with each character, so the cuts are searched by halves.
size_t longest_fitting(const char* text, size_t length, int width, const char* tail) {
  const size_t tail_len = std::strlen(tail);
  size_t cuts[FIT_LINE_BYTES];
  int count = 0;
  for (size_t i = 1; i <= length && i + tail_len < FIT_LINE_BYTES; ++i)
    if (i == length || starts_character(static_cast<unsigned char>(text[i]))) cuts[count++] = i;
  char part[FIT_LINE_BYTES];
  const auto fits = [&](size_t cut) {
    std::memcpy(part, text, cut);
    std::memcpy(part + cut, tail, tail_len + 1);
    return pf->TextWidth(part) <= width;
  };
  int low = -1, high = count - 1;  // cuts[low] fits (-1: none is known to); none past high does
  while (low < high) {
    const int mid = (low + high + 1) / 2;
    if (fits(cuts[mid]))
      low = mid;
    else
      high = mid - 1;
  }
  return low < 0 ? 0 : cuts[low];
}

// Where the character after the one at `at` starts.
size_t next_character(const char* text, size_t at) {
  if (text[at] == '\0') return at;
  ++at;
  while (text[at] != '\0' && !starts_character(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// Whether a line may end before byte `at` of `text`: anywhere but inside a word of one-byte
// characters, so between any two Japanese characters and at the spaces of English.
bool may_break_before(const char* text, size_t at) {
  const auto in_word = [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != ' '; };
  return at == 0 || !in_word(text[at - 1]) || !in_word(text[at]);
}

// Copies the first `length` bytes of `text` and then `tail` into `out` of `size` bytes.
void copy_cut(const char* text, size_t length, const char* tail, char* out, size_t size) {
  if (size == 0) return;
  length = std::min(length, size - 1);
  while (length > 0 && !starts_character(static_cast<unsigned char>(text[length]))) --length;
  std::memcpy(out, text, length);
  out[length] = '\0';
  if (length + std::strlen(tail) < size) std::strcat(out, tail);
}

}  // namespace

void shorten_to_fit(const char* text, int width, char* out, size_t size) {
  if (size == 0) return;
  if (text == nullptr) text = "";
  const size_t length = std::strlen(text);
  if (length < FIT_LINE_BYTES && length < size && width_of(text, length) <= width) {
    std::memcpy(out, text, length + 1);
    return;
  }
  copy_cut(text, longest_fitting(text, length, width, ELLIPSIS), ELLIPSIS, out, size);
}

void wrap_to_fit(const char* text, int width, int max_lines, FittedLines& out) {
  out.count = 0;
  if (text == nullptr) return;
  max_lines = std::clamp(max_lines, 1, FIT_MAX_LINES);
  const char* rest = text;
  while (*rest != '\0' && out.count < max_lines) {
    char* line = out.line[out.count++];
    const size_t length = std::strlen(rest);
    if (out.count == max_lines) {
      shorten_to_fit(rest, width, line, FIT_LINE_BYTES);
      return;
    }
    size_t cut = longest_fitting(rest, length, width, "");
    if (cut >= length) {
      copy_cut(rest, length, "", line, FIT_LINE_BYTES);
      return;
    }
    // Back to the start of a word cut in two; a word wider than the column is cut where it must.
    size_t start = cut;
    while (start > 0 && !may_break_before(rest, start)) --start;
    if (start > 0) cut = start;
    size_t next = cut;
    // A column narrower than one character still takes one, so the text moves on.
    if (cut == 0) cut = next = next_character(rest, 0);
    while (cut > 0 && rest[cut - 1] == ' ') --cut;
    copy_cut(rest, cut, "", line, FIT_LINE_BYTES);
    rest += next;
    while (*rest == ' ') ++rest;
  }
}

void draw_fitted_text(int x, int y, int width, const char* text, unsigned color,
                      unsigned edge_color) {
  char fitted[FIT_LINE_BYTES];
  shorten_to_fit(text, width, fitted, sizeof fitted);
  pf->DrawText(x, y, fitted, color, edge_color);
}

int draw_wrapped_text(int x, int y, int width, int line_h, int max_lines, const char* text,
                      unsigned color) {
  FittedLines lines;
  wrap_to_fit(text, width, max_lines, lines);
  for (int i = 0; i < lines.count; ++i) pf->DrawText(x, y + line_h * i, lines.line[i], color);
  return lines.count;
}
