// Words fitted to the column they are drawn in, measured with the platform's font: a text that
// is too wide is shortened with "…" or wrapped onto a few lines, never into the next column.
#pragma once

#include <cstddef>

constexpr int FIT_MAX_LINES = 4;
constexpr size_t FIT_LINE_BYTES = 256;

// `text` whole into `out` when it is at most `width` pixels wide; else its longest beginning that
// fits with "…" after it, cut between characters (never inside one). A column too narrow even
// for "…" gets it all the same.
void shorten_to_fit(const char* text, int width, char* out, size_t size);

struct FittedLines {
  int count = 0;
  char line[FIT_MAX_LINES][FIT_LINE_BYTES] = {};
};

// `text` on at most `max_lines` lines (up to FIT_MAX_LINES) of at most `width` pixels, broken
// between any two Japanese characters and at spaces, never inside a word of one-byte characters
// (English words, numbers) unless the word alone is wider than the column. What is left for the
// last line is shortened to fit it.
void wrap_to_fit(const char* text, int width, int max_lines, FittedLines& out);

// Draws `text` at (x, y) shortened to `width` pixels.
void draw_fitted_text(int x, int y, int width, const char* text, unsigned color,
                      unsigned edge_color = 0);
// Draws `text` wrapped onto at most `max_lines` lines `line_h` pixels apart from (x, y); returns
// how many lines it took.
int draw_wrapped_text(int x, int y, int width, int line_h, int max_lines, const char* text,
                      unsigned color);
