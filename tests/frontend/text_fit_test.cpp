// Fitting words to a column, measured by the fixed rule (8 pixels a one-byte character, 16 any
// other; "…" is 16): shortened between characters, wrapped at spaces in English and between any
// two characters in Japanese, whatever the language spoken.
#include "frontend/text_fit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/frontend_fixture.h"

namespace {

class TextFitTest : public FrontendTest {};

std::vector<std::string> wrapped(const char* text, int width, int max_lines) {
  FittedLines lines;
  wrap_to_fit(text, width, max_lines, lines);
  return std::vector<std::string>(lines.line, lines.line + lines.count);
}

}  // namespace

TEST_F(TextFitTest, ShortensBetweenCharactersWithAnEllipsis) {
  struct Case {
    const char* text;
    int width;
    const char* fitted;
  };
  const Case cases[] = {
      {"Hard", 32, "Hard"},             // fits exactly
      {"Practice", 40, "Pra…"},         // 24 + 16
      {"Practice", 39, "Pr…"},          // one pixel less loses a character
      {"再生できません", 50, "再生…"},  // never half a character
      {"ab再生", 40, "ab…"},            // 16 + 16 fits "再" would not
      {"Practice", 4, "…"},             // too narrow for anything else
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    char out[64];
    shorten_to_fit(c.text, c.width, out, sizeof out);
    EXPECT_EQ(std::string(out), c.fitted) << c.text << " in " << c.width;
    EXPECT_LE(fixed_text_width(out), std::max(c.width, fixed_text_width("…")));
  }
  // A buffer too small for the whole text still ends inside no character.
  char small[5];
  shorten_to_fit("再生できません", 1000, small, sizeof small);
  EXPECT_EQ(std::string(small), "再");
}

TEST_F(TextFitTest, WrapsAtSpacesInEnglishAndBetweenCharactersInJapanese) {
  ASSERT_TRUE(speak(Language::ENGLISH));
  EXPECT_EQ(wrapped("Cannot be watched: it is cut short", 80, 2),
            (std::vector<std::string>{"Cannot be", "watched:…"}));
  EXPECT_EQ(wrapped("Cannot be watched: it is cut short", 80, 4),
            (std::vector<std::string>{"Cannot be", "watched:", "it is cut", "short"}));
  // A word wider than the column is cut where it must.
  EXPECT_EQ(wrapped("abcdefghijkl", 40, 3), (std::vector<std::string>{"abcde", "fghij", "kl"}));
  EXPECT_EQ(wrapped("short", 80, 2), (std::vector<std::string>{"short"}));
  // A column narrower than a character still shows each, one a line.
  EXPECT_EQ(wrapped("再生", 4, 3), (std::vector<std::string>{"再", "生"}));

  ASSERT_TRUE(speak(Language::JAPANESE));
  EXPECT_EQ(wrapped("再生できません", 48, 3), (std::vector<std::string>{"再生で", "きませ", "ん"}));
  EXPECT_EQ(wrapped("再生できません", 48, 2), (std::vector<std::string>{"再生で", "きま…"}));
  // English words inside Japanese stay whole.
  EXPECT_EQ(wrapped("再生: differs at", 80, 2), (std::vector<std::string>{"再生:", "differs at"}));
}
