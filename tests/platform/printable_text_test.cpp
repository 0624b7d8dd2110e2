// Words from a file or a path, printed on a terminal: escape sequences, line breaks and bytes that
// are not UTF-8 are written out as \xNN; readable text, Japanese included, stays as it is.
#include "platform/printable_text.h"

#include <gtest/gtest.h>

TEST(PrintableTextTest, ControlsAndBrokenBytesAreWrittenOut) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"1.00", "1.00"},
      {"リプレイ 20261213.zrp", "リプレイ 20261213.zrp"},
      {"\x1b]0;PWNED\a\x1b[2J", "\\x1B]0;PWNED\\x07\\x1B[2J"},
      {"a\nb\rc\td", "a\\x0Ab\\x0Dc\\x09d"},
      {"del\x7f", "del\\x7F"},
      {"c1 \xc2\x9b"
       "2J",
       "c1 \\xC2\\x9B2J"},  // CSI as UTF-8
      {"raw \x9b", "raw \\x9B"},
      {"cut \xe3\x83", "cut \\xE3\\x83"},
      {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
      {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
      {"back\\slash", "back\\x5Cslash"},  // so that \xNN is never ambiguous
  };
  for (const auto& c : cases) EXPECT_EQ(printable_text(c.in), c.out) << c.out;
}
