// Words as the screens draw them, measured with the system font the game draws with: a recording
// platform whose text widths are a real platform's, and a check that the words of one frame stay
// in their columns (no two meet, none runs off the screen).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fakes/recording_platform.h"
#include "frontend/frontend_fixture.h"
#include "platform/sdl/sdl_platform.h"

// Logs the drawing as the recording platform does, and measures text with another platform's
// font.
class MeasuredRecordingPlatform : public RecordingPlatform {
 public:
  Platform* measure = nullptr;
  int TextWidth(const char* text) override { return measure->TextWidth(text); }
};

struct DrawnText {
  int x, y;
  std::string text;
};

// The DrawText calls of a log, as drawn.
inline std::vector<DrawnText> drawn_texts(const RecordingPlatform& platform) {
  std::vector<DrawnText> out;
  for (const std::string& c : platform.matching("DrawText ")) {
    DrawnText t{};
    int used = 0;
    if (std::sscanf(c.c_str(), "DrawText %d %d %n", &t.x, &t.y, &used) != 2) continue;
    // The colour and the edge colour close the line.
    const size_t edge = c.rfind(' ');
    const size_t color = c.rfind(' ', edge - 1);
    t.text = c.substr(static_cast<size_t>(used), color - static_cast<size_t>(used));
    out.push_back(t);
  }
  return out;
}

// The headless platform with its system font, for measuring.
inline std::unique_ptr<Platform> measuring_font() {
  std::unique_ptr<Platform> font = create_sdl_platform(SdlMode::Headless);
  if (!font || font->InitLibrary() != 0) return nullptr;
  // Text is drawn (and so measured) only with the system font found.
  if (font->DrawText(0, 0, "再生", 0xFFFFFF) != 0) return nullptr;
  return font;
}

// Lines of text closer than this overlap.
constexpr int MEASURED_LINE_H = 20;
// Words end this far before the next column at least.
constexpr int MEASURED_GAP = 4;

// No two texts of `texts` meet (closer than a line's height and a gap's width) and none runs off
// the screen. `where` names the frame.
inline void expect_in_columns(const std::vector<DrawnText>& texts, Platform& font,
                              const std::string& where) {
  std::vector<int> right;
  for (const DrawnText& t : texts) right.push_back(t.x + font.TextWidth(t.text.c_str()));
  for (size_t i = 0; i < texts.size(); ++i) {
    const DrawnText& a = texts[i];
    EXPECT_LE(right[i], SCREEN_W) << where << ": \"" << a.text << "\" at y " << a.y;
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const DrawnText& b = texts[j];
      const bool same_band = std::abs(a.y - b.y) < MEASURED_LINE_H;
      const bool apart = right[i] + MEASURED_GAP <= b.x || right[j] + MEASURED_GAP <= a.x;
      EXPECT_TRUE(!same_band || apart)
          << where << ": \"" << a.text << "\" at (" << a.x << ", " << a.y << ") meets \"" << b.text
          << "\" at (" << b.x << ", " << b.y << ")";
    }
  }
}

// A front-end test whose drawing is logged on `measured`, with text measured by the system font.
class MeasuredFrontendTest : public FrontendTest {
 protected:
  std::unique_ptr<Platform> font;
  MeasuredRecordingPlatform measured;

  void SetUp() override {
    FrontendTest::SetUp();
    font = measuring_font();
    ASSERT_TRUE(font) << "the headless platform or the system font is missing";
    measured.measure = font.get();
    pf = &measured;
  }
  void TearDown() override {
    pf = nullptr;
    font.reset();
    FrontendTest::TearDown();
  }
};
