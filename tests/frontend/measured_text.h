// Drawing logged as the recording platform logs it, with text measured by the system font the
// game draws with, and the texts of a log read back with where they were drawn: for the tests
// that words stay in their columns.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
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

// Lines of text closer than this overlap.
constexpr int FIT_LINE_H = 20;
// Words end this far before the next column at least.
constexpr int FIT_GAP = 4;

// Texts drawn on one line stay clear of each other and of the screen's edge, measured with
// `font`, and no two lines overlap.
inline void expect_texts_fit(const std::vector<DrawnText>& texts, Platform& font,
                             const std::string& where) {
  std::map<int, std::vector<DrawnText>> lines;
  for (const DrawnText& t : texts) lines[t.y].push_back(t);
  ASSERT_GE(lines.size(), 3u) << "rows, the hint and more";
  int last_y = -FIT_LINE_H;
  for (auto& [y, line] : lines) {
    SCOPED_TRACE(where + ", line at y " + std::to_string(y));
    EXPECT_GE(y - last_y, FIT_LINE_H) << line.front().text;
    last_y = y;
    std::sort(line.begin(), line.end(),
              [](const DrawnText& a, const DrawnText& b) { return a.x < b.x; });
    for (size_t i = 0; i < line.size(); ++i) {
      const int right = line[i].x + font.TextWidth(line[i].text.c_str());
      const int limit = i + 1 < line.size() ? line[i + 1].x - FIT_GAP : SCREEN_W;
      EXPECT_LE(right, limit) << "\"" << line[i].text << "\"";
    }
  }
}

// A front-end test whose drawing is logged with text measured by the headless platform's font.
class MeasuredFrontendTest : public FrontendTest {
 protected:
  std::unique_ptr<Platform> font;
  MeasuredRecordingPlatform measured;

  void SetUp() override {
    FrontendTest::SetUp();
    font = create_sdl_platform(SdlMode::Headless);
    ASSERT_TRUE(font && font->InitLibrary() == 0) << "the headless platform could not start";
    // Text is drawn (and so measured) only with the system font found.
    ASSERT_EQ(font->DrawText(0, 0, "再生", 0xFFFFFF), 0) << "no system font";
    measured.measure = font.get();
    pf = &measured;
  }
  void TearDown() override {
    pf = nullptr;
    font.reset();
    FrontendTest::TearDown();
  }
};
