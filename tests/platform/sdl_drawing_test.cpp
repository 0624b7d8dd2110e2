// The SDL platform: what a draw leaves on the presented picture, headless and in a real window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/sdl/sdl_platform.h"
#include "platform/test_files.h"

namespace {

// Pi: the rotated draws take their angle in radians, and a positive angle turns clockwise on the
// screen.
constexpr double kHalfTurn = 3.1415926535898;

struct Rgb {
  int r, g, b;
};

// Takes a 0xAARRGGBB value apart and drops the alpha: 0xFFC86400 becomes (200, 100, 0).
Rgb rgb_of(uint32_t argb) {
  return Rgb{static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF),
             static_cast<int>(argb & 0xFF)};
}

// The ways a frame is drawn. Each case runs headless with sprites drawn one by one (the software
// renderer's way) and gathered into the vertex batch (the accelerated renderer's way), so the batch
// keeps order, clip and state; and in a real window on the accelerated renderer when the test runs
// under an X server (tests/window/opengl_drawing_test.sh), where OpenGL must draw the same picture.
enum class DrawingWay { OneByOne, Batched, OpenGLWindow };

// The result serves as the suffix of the test names too, so the strings must differ from one
// another and hold just letters, digits or underscores, as GoogleTest requires.
std::string way_name(DrawingWay way) {
  switch (way) {
    case DrawingWay::OneByOne:
      return "OneByOne";
    case DrawingWay::Batched:
      return "Batched";
    case DrawingWay::OpenGLWindow:
      return "OpenGLWindow";
  }
  // Reached only by a value outside the enum; the switch returns for the three named ones.
  return "";
}

// How the test names show the way.
void PrintTo(DrawingWay way, std::ostream* out) {
  *out << way_name(way);
}

// GoogleTest builds a new fixture for each test, so handles, draw state and files do not carry
// over from one test to the next. Members are destroyed in reverse order, so the platform goes
// before the directory its pictures were loaded from.
class SdlDrawing : public ::testing::TestWithParam<DrawingWay> {
 protected:
  TempDir dir;
  // GetParam is static and set before the fixture is built, so in_window can already be called in
  // this initializer.
  std::unique_ptr<Platform> platform =
      create_sdl_platform(in_window() ? SdlMode::Window : SdlMode::Headless);
  // Must stay below platform: members are initialised in the order they are declared, and this one
  // dereferences the pointer.
  Platform& p = *platform;

  // The order matters: the window mode is set before InitLibrary, the renderer is examined once it
  // exists, and the target is chosen and cleared last. A skip or a failed ASSERT here keeps
  // GoogleTest from running the test body.
  void SetUp() override {
    if (in_window()) {
      const char* driver = std::getenv("SDL_VIDEODRIVER");
      if (std::getenv("DISPLAY") == nullptr || driver == nullptr || std::string(driver) != "x11")
        GTEST_SKIP() << "needs an X server and SDL_VIDEODRIVER=x11 "
                        "(tests/window/opengl_drawing_test.sh starts one)";
      p.ChangeWindowMode(1);
    }
    int started = p.InitLibrary();
    // A busy virtual X server now and then refuses a connection: the window is asked for again.
    for (int attempt = 1; started != 0 && in_window() && attempt < 5; ++attempt) {
      // Five attempts at most, so a display that stays unreachable costs 0.8 seconds of waiting
      // before the failure is reported. Headless starts are not repeated.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      started = p.InitLibrary();
    }
    ASSERT_EQ(started, 0) << sdl_platform_start_error(&p);
    // Comparing six characters also accepts names that go on after them, such as opengles2. With
    // any other renderer the test stops here, because its pixels would say nothing about OpenGL.
    // The batch is switched by hand only in the headless ways.
    if (in_window())
      ASSERT_EQ(sdl_platform_renderer_name(&p).compare(0, 6, "opengl"), 0)
          << "the window draws with " << sdl_platform_renderer_name(&p);
    else
      sdl_platform_batch_sprites(&p, batched());
    // Tests count on starting from black: many probe a pixel where nothing was drawn and expect
    // (0, 0, 0).
    ASSERT_EQ(p.SetDrawTarget(SCREEN_BACK), 0);
    ASSERT_EQ(p.ClearScreen(), 0);
  }
  bool in_window() const { return GetParam() == DrawingWay::OpenGLWindow; }
  // True for the window as well, though SetUp passes it on only when headless.
  bool batched() const { return GetParam() != DrawingWay::OneByOne; }

  // Writes a one-colour PNG and loads it. The file stays in dir under its name, so a test can open
  // it again by path. EXPECT stands here because the ASSERT macros return without a value and
  // cannot be used in a function that returns one.
  int solid_image(const std::string& name, int w, int h, uint32_t argb) {
    const std::string path = dir.file(name);
    EXPECT_TRUE(write_solid_png(path, w, h, argb));
    return p.LoadImage(path.c_str());
  }

  // Reads the presented picture, so draws since the last PresentFrame are not to be looked for
  // here. A failed read is reported and gives black, as argb starts at 0.
  Rgb pixel(int x, int y) {
    uint32_t argb = 0;
    EXPECT_TRUE(sdl_platform_read_pixel(&p, x, y, &argb)) << x << "," << y;
    return rgb_of(argb);
  }

  Rgb present_and_read(int x, int y) {
    EXPECT_EQ(p.PresentFrame(), 0);
    return pixel(x, y);
  }

  // Leaves the blend mode at BLEND_NONE, so a test that wants another mode has to set it after
  // this call. The rectangle is subject to the draw area and brightness in force.
  void fill_screen(int r, int g, int b) {
    p.SetBlendMode(BLEND_NONE, 0);
    p.DrawRect(0, 0, SCREEN_W, SCREEN_H, p.GetColorValue(r, g, b), 1);
  }
};

// The tolerance applies to the three channels separately; 0 asks for the exact colour.
void expect_near(Rgb got, Rgb want, int tolerance, const char* what) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

// The level counts in 255ths. Alpha at 128 gives 200 * 128 / 255 = 100 in red and leaves 200 * 127
// / 255 = 100 of the blue background. Adding at 128 gives the same red but keeps the full 200 of
// blue. The tolerance of 2 covers the rounding of different renderers.
TEST_P(SdlDrawing, BlendModesMixTheImageWithTheBackgroundByTheClampedLevel) {
  const int image = solid_image("orange.png", 8, 8, 0xFFC86400);  // (200, 100, 0)
  ASSERT_NE(image, INVALID_HANDLE);
  struct Case {
    const char* name;
    int mode, level;
    Rgb want;
  } cases[] = {
      {"none ignores the level", BLEND_NONE, 10, {200, 100, 0}},
      {"alpha half", BLEND_ALPHA, 128, {100, 50, 100}},
      {"alpha above 255 is opaque", BLEND_ALPHA, 300, {200, 100, 0}},
      {"alpha below 0 draws nothing", BLEND_ALPHA, -5, {0, 0, 200}},
      {"additive half", BLEND_ADD, 128, {100, 50, 200}},
      {"additive full saturates", BLEND_ADD, 255, {200, 100, 200}},
  };
  for (const Case& c : cases) {
    // Blends depend on what lies beneath, so the background is laid again for each case, which
    // also undoes the mode of the case before.
    fill_screen(0, 0, 200);
    ASSERT_EQ(p.SetBlendMode(c.mode, c.level), 0);
    p.DrawImage(100, 100, image, 1);
    expect_near(present_and_read(104, 104), c.want, 2, c.name);
    // One pixel outside the image's corner the background must be exact: neither the blend nor its
    // filtering may spill over.
    expect_near(pixel(99, 99), Rgb{0, 0, 200}, 0, c.name);
  }
}

// fill_screen leaves BLEND_NONE in force, so it is the last argument of the draw alone that brings
// the image's alpha into play. With 1 the clear red picture leaves no trace; with 0 its colour is
// copied as if it were solid.
TEST_P(SdlDrawing, TransparencyFlagDecidesWhetherTheImageAlphaIsUsed) {
  const int image = solid_image("clear.png", 4, 4, 0x00FF0000);  // red, fully transparent
  fill_screen(0, 255, 0);
  p.DrawImage(10, 10, image, 1);
  p.DrawImage(20, 10, image, 0);
  EXPECT_EQ(p.PresentFrame(), 0);
  expect_near(pixel(11, 11), Rgb{0, 255, 0}, 0, "transparent draw keeps the background");
  expect_near(pixel(21, 11), Rgb{255, 0, 0}, 0, "opaque draw copies the colour");
}

// The draws share one frame while the brightness changes between them, so each must keep the
// brightness in force when it was called, even if it is sent to the renderer later. For the
// rectangle, 200 * 128 / 255 gives 100 in red.
TEST_P(SdlDrawing, BrightnessMultipliesImagesAndRectangles) {
  const int white = solid_image("white.png", 4, 4, 0xFFFFFFFF);
  ASSERT_EQ(p.SetDrawBrightness(128, 255, 0), 0);
  p.DrawImage(0, 0, white, 1);
  p.DrawRect(10, 0, 14, 4, p.GetColorValue(200, 200, 200), 1);
  p.SetDrawBrightness(999, 255, -1);  // clamped to 255, 255, 0
  p.DrawImage(20, 0, white, 1);
  p.SetDrawBrightness(255, 255, 255);
  p.DrawImage(30, 0, white, 1);
  EXPECT_EQ(p.PresentFrame(), 0);
  expect_near(pixel(1, 1), Rgb{128, 255, 0}, 1, "image");
  expect_near(pixel(11, 1), Rgb{100, 200, 0}, 1, "rectangle");
  expect_near(pixel(21, 1), Rgb{255, 255, 0}, 0, "clamped");
  expect_near(pixel(31, 1), Rgb{255, 255, 255}, 0, "restored");
}

TEST_P(SdlDrawing, DrawAreaClipsEveryKindOfDrawUntilReset) {
  const int white = solid_image("white.png", 64, 64, 0xFFFFFFFF);
  // The right and bottom limits are exclusive: x runs from 32 to 47 and y from 16 to 39. The cases
  // probe (32, 16) and (47, 39) as the extreme pixels inside, and columns 31 and 48 and rows 15
  // and 40 just outside.
  ASSERT_EQ(p.SetDrawArea(32, 16, 48, 40), 0);
  p.DrawRect(0, 0, SCREEN_W, SCREEN_H, p.GetColorValue(255, 0, 0), 1);
  p.DrawImage(40, 30, white, 1);
  p.SetDrawArea(200, 200, 200, 300);  // empty: nothing at all is drawn
  p.DrawRect(0, 0, SCREEN_W, SCREEN_H, p.GetColorValue(0, 255, 0), 1);
  p.SetDrawArea(0, 0, SCREEN_W, SCREEN_H);
  // A single pixel outside the first area shows that the reset took effect. The probes at (200,
  // 250) and (600, 400) would turn green if the empty area were taken for no clip at all.
  p.DrawRect(100, 100, 101, 101, p.GetColorValue(0, 0, 255), 1);
  EXPECT_EQ(p.PresentFrame(), 0);
  struct Case {
    int x, y;
    Rgb want;
  } cases[] = {
      {32, 16, {255, 0, 0}},   {47, 39, {255, 255, 255}}, {31, 16, {0, 0, 0}},
      {32, 15, {0, 0, 0}},     {48, 20, {0, 0, 0}},       {40, 40, {0, 0, 0}},
      {100, 100, {0, 0, 255}}, {200, 250, {0, 0, 0}},     {600, 400, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    expect_near(pixel(c.x, c.y), c.want, 0, "clip");
  }
}

// The corner (20, 20) is not part of the rectangle: columns and rows 10 to 19 are filled. The
// outline follows the same rule, so its right side lies in column 39, not 40.
TEST_P(SdlDrawing, RectanglesAreFilledOrOutlinedWithTheRightEdgeExclusive) {
  const unsigned red = p.GetColorValue(255, 0, 0);
  p.DrawRect(10, 10, 20, 20, red, 1);
  p.DrawRect(30, 10, 40, 20, red, 0);
  EXPECT_EQ(p.PresentFrame(), 0);
  expect_near(pixel(19, 19), Rgb{255, 0, 0}, 0, "last filled pixel");
  expect_near(pixel(20, 20), Rgb{0, 0, 0}, 0, "exclusive corner");
  expect_near(pixel(30, 15), Rgb{255, 0, 0}, 0, "outline left");
  expect_near(pixel(39, 15), Rgb{255, 0, 0}, 0, "outline right");
  expect_near(pixel(35, 15), Rgb{0, 0, 0}, 0, "outline inside");
}

// The position given is the picture's centre. Unturned, the bar around (100, 100) covers x 90 to
// 109 and y 98 to 101; after the quarter turn the two ranges change places. That is why (94, 100)
// must be black: it is covered only if the turn did not happen.
TEST_P(SdlDrawing, RotatedDrawsTurnScaleAndMirrorAboutTheCentre) {
  // A 20 x 4 bar: red on its left half, green on its right.
  const std::string path = dir.file("bar.png");
  ASSERT_TRUE(
      write_png(path, 20, 4, [](int x, int) { return x < 10 ? 0xFFFF0000u : 0xFF00FF00u; }));
  const int bar = p.LoadImage(path.c_str());
  ASSERT_NE(bar, INVALID_HANDLE);

  p.DrawImageRotated(100, 100, 1.0, kHalfTurn / 2, bar, 1, 0);  // a quarter turn clockwise
  // At scale 2 the bar covers x 180 to 219 and y 96 to 103, so two probes lie close to opposite
  // corners and (178, 100) lies two pixels beyond the left end.
  p.DrawImageRotatedF(200.0f, 100.0f, 2.0, 0.0, bar, 1, 0);
  // The last argument mirrors left and right. The probes sit 8 pixels to either side of the
  // centre, well inside the halves, so a rounding of the centre cannot change the result.
  p.DrawImageRotated(300, 100, 1.0, 0.0, bar, 1, 1);
  EXPECT_EQ(p.PresentFrame(), 0);
  // Turned: the left (red) end now points up, the right (green) end down; nothing stays across.
  expect_near(pixel(100, 92), Rgb{255, 0, 0}, 0, "turned, top");
  expect_near(pixel(100, 107), Rgb{0, 255, 0}, 0, "turned, bottom");
  expect_near(pixel(94, 100), Rgb{0, 0, 0}, 0, "turned, no longer across");
  // Doubled: 40 x 8 around (200, 100).
  expect_near(pixel(181, 96), Rgb{255, 0, 0}, 0, "scaled, left end");
  expect_near(pixel(218, 103), Rgb{0, 255, 0}, 0, "scaled, right end");
  expect_near(pixel(178, 100), Rgb{0, 0, 0}, 0, "scaled, outside");
  // Mirrored: green on the left.
  expect_near(pixel(292, 100), Rgb{0, 255, 0}, 0, "mirrored, left");
  expect_near(pixel(308, 100), Rgb{255, 0, 0}, 0, "mirrored, right");
}

TEST_P(SdlDrawing, FloatPositionsAndSamplingModes) {
  // Two pixels, black and white, stretched ten times: nearest keeps hard halves, bilinear blends.
  const std::string path = dir.file("pair.png");
  ASSERT_TRUE(write_png(path, 2, 1, [](int x, int) { return x == 0 ? 0xFF000000u : 0xFFFFFFFFu; }));
  const int pair = p.LoadImage(path.c_str());
  // Both draws of the same texture sit in one batch: the second's sampling must not leak into
  // the first.
  p.SetFilterMode(FILTER_NEAREST);
  p.DrawImageRotatedF(100.0f, 100.0f, 10.0, 0.0, pair, 1, 0);
  p.SetFilterMode(FILTER_BILINEAR);
  p.DrawImageRotatedF(100.0f, 200.0f, 10.0, 0.0, pair, 1, 0);
  p.SetFilterMode(FILTER_NEAREST);
  p.DrawImageF(300.6f, 300.2f, pair, 1);
  EXPECT_EQ(p.PresentFrame(), 0);
  int nearest_levels = 0, blended_levels = 0;
  // The stretched pictures are 20 pixels wide around x = 100, and the range goes past both ends.
  // The background there is black and adds nothing to either count, which take in only levels
  // between black and white.
  for (int x = 81; x < 120; ++x) {
    const int n = pixel(x, 100).r, b = pixel(x, 200).r;
    if (n != 0 && n != 255) ++nearest_levels;
    if (b != 0 && b != 255) ++blended_levels;
  }
  EXPECT_EQ(nearest_levels, 0);
  EXPECT_GT(blended_levels, 3);
  const Rgb at300 = pixel(300, 300), at301 = pixel(301, 300);
  EXPECT_TRUE(at300.r == 0 || at301.r == 255) << "float position lands at 300 or 301";
}

TEST_P(SdlDrawing, CellsAreCutInReadingOrderAndDrawnFromOneSheet) {
  // A 3 x 2 sheet of 4 x 4 cells, each a colour of its own.
  const uint32_t colours[] = {0xFF100000, 0xFF200000, 0xFF300000,
                              0xFF400000, 0xFF500000, 0xFF600000};
  const std::string path = dir.file("sheet.png");
  // Row times three plus column gives the cell's number in reading order: pixel (5, 6) falls in
  // row 1, column 1, so it gets colours[4].
  ASSERT_TRUE(write_png(path, 12, 8, [&](int x, int y) { return colours[y / 4 * 3 + x / 4]; }));
  int cells[6];
  // After the path come the number of cells, the columns, the rows and the cell's width and
  // height; the array must have room for that number of handles.
  ASSERT_EQ(p.LoadImageCells(path.c_str(), 6, 3, 2, 4, 4, cells), 0);
  for (int i = 0; i < 6; ++i) {
    ASSERT_NE(cells[i], INVALID_HANDLE);
    // Cells 4 pixels wide stand 10 apart, so black shows between them. The probe at offset 4 would
    // pick up the neighbour's colour if more of the sheet than the cell were drawn.
    p.DrawImage(10 * i, 0, cells[i], 0);
  }
  EXPECT_EQ(p.PresentFrame(), 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(pixel(10 * i + 1, 1).r, static_cast<int>(colours[i] >> 16 & 0xFF)) << "cell " << i;
    EXPECT_EQ(pixel(10 * i + 4, 1).r, 0) << "cell " << i << " is 4 wide";
  }
}

// Four columns of 4 pixels need a width of 16, but the picture has 8: the cells starting at 8 and
// 12 have no pixels. The call still returns 0, so a caller has to look at the handles themselves.
TEST_P(SdlDrawing, CellsBeyondThePictureStayInvalid) {
  const std::string path = dir.file("small.png");
  ASSERT_TRUE(write_solid_png(path, 8, 4, 0xFFFFFFFF));
  int cells[4];
  ASSERT_EQ(p.LoadImageCells(path.c_str(), 4, 4, 1, 4, 4, cells), 0);
  EXPECT_NE(cells[0], INVALID_HANDLE);
  EXPECT_NE(cells[1], INVALID_HANDLE);
  EXPECT_EQ(cells[2], INVALID_HANDLE);
  EXPECT_EQ(cells[3], INVALID_HANDLE);
}

TEST_P(SdlDrawing, CaptureCopiesTheScreenDrawnSoFar) {
  const int capture = p.MakeScreenImage(SCREEN_W, SCREEN_H, 0);
  ASSERT_NE(capture, INVALID_HANDLE);
  p.DrawRect(0, 0, 320, 480, p.GetColorValue(255, 0, 0), 1);
  p.DrawRect(320, 0, 640, 480, p.GetColorValue(0, 0, 255), 1);
  p.SetDrawArea(32, 16, 416, 464);  // a clip in force must not cut the capture
  ASSERT_EQ(p.CaptureScreen(0, 0, SCREEN_W, SCREEN_H, capture), 0);
  // Wipes the screen, so the colours read below can have come only from the capture.
  p.ClearScreen();
  p.SetDrawArea(0, 0, SCREEN_W, SCREEN_H);
  p.SetBlendMode(BLEND_ALPHA, 255);
  p.DrawImage(0, 0, capture, 0);
  p.SetBlendMode(BLEND_NONE, 0);
  EXPECT_EQ(p.PresentFrame(), 0);
  // Both corners lie outside the draw area that was in force during the capture; had it been
  // applied, they would not hold the two colours.
  expect_near(pixel(0, 0), Rgb{255, 0, 0}, 0, "left");
  expect_near(pixel(639, 479), Rgb{0, 0, 255}, 0, "right");

  // Drawing after the capture goes to the screen again, not into the image.
  p.DrawRect(0, 0, 10, 10, p.GetColorValue(0, 255, 0), 1);
  EXPECT_EQ(p.PresentFrame(), 0);
  expect_near(pixel(5, 5), Rgb{0, 255, 0}, 0, "screen after capture");
}

// Glyph shapes and their smoothing are not fixed to the pixel, so the test counts clearly white
// and clearly red pixels against low limits. The scan begins 5 pixels before the pen to take in
// the edge, which reaches outside the letters.
TEST_P(SdlDrawing, TextRendersIncludingJapaneseAndItsEdge) {
  ASSERT_EQ(p.DrawText(10, 10, "体験版　Ver:1.00", p.GetColorValue(255, 255, 255),
                       p.GetColorValue(255, 0, 0)),
            0);
  EXPECT_EQ(p.PresentFrame(), 0);
  int white_in_kanji = 0, red = 0, white_in_latin = 0;
  for (int y = 5; y < 35; ++y) {
    for (int x = 5; x < 200; ++x) {
      const Rgb c = pixel(x, y);
      // The split at 58 is 48 pixels after the pen's start, where the three kanji end. Counting
      // the sides apart keeps the Latin letters from hiding kanji that were not drawn.
      if (c.r > 200 && c.g > 200 && c.b > 200) (x < 58 ? white_in_kanji : white_in_latin) += 1;
      if (c.r > 200 && c.g < 60 && c.b < 60) ++red;
    }
  }
  EXPECT_GT(white_in_kanji, 30) << "the three kanji are drawn";
  EXPECT_GT(white_in_latin, 30);
  EXPECT_GT(red, 30) << "the edge is drawn";
}

// The measured width ends where the pen stops after the last letter of the widest line: the ink
// of its last letter ends inside it, a little before at most.
TEST_P(SdlDrawing, TextWidthCoversTheWidestLineAsDrawn) {
  const char* const texts[] = {"Zentarok", "再生できません", "ab\nWWWWWW\nc", "1:23…"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // The frame is blacked out first, or ink from a longer text before this one would be taken for
    // the right end.
    fill_screen(0, 0, 0);
    ASSERT_EQ(p.DrawText(10, 10, text, p.GetColorValue(255, 255, 255)), 0);
    EXPECT_EQ(p.PresentFrame(), 0);
    // If no ink is found this stays at -1, below the lower limit checked further down, so a text
    // that draws nothing fails.
    int right = -1;
    for (int y = 5; y < 90; ++y)
      for (int x = 10; x < SCREEN_W; ++x)
        if (pixel(x, y).r > 100) right = std::max(right, x);
    const int width = p.TextWidth(text);
    // With a width of 80 the text ends before x = 90, so its last ink column must be one of 84 to
    // 89.
    EXPECT_LT(right, 10 + width);
    EXPECT_GE(right, 10 + width - 6);
  }
  EXPECT_EQ(p.TextWidth(""), 0);
  EXPECT_LT(p.TextWidth("ab\nWWW"), p.TextWidth("abWWW")) << "the widest line, not the sum";
}

// Debug text has to be kept apart from the picture until PresentFrame, so that it lies on top of
// later draws, and dropped afterwards, so that the second frame shows none of it.
TEST_P(SdlDrawing, DebugTextShowsOnTheFrameItWasCalledOnly) {
  auto lit_pixels = [&] {
    int lit = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 120; ++x)
        if (pixel(x, y).r > 128) ++lit;
    return lit;
  };
  p.DebugPrint("scene %d\n", 999);
  p.DrawRect(0, 0, 640, 480, p.GetColorValue(0, 0, 0), 1);  // drawn later, still below the text
  EXPECT_EQ(p.PresentFrame(), 0);
  EXPECT_GT(lit_pixels(), 20);
  p.ClearScreen();
  EXPECT_EQ(p.PresentFrame(), 0);
  EXPECT_EQ(lit_pixels(), 0);
}

TEST_P(SdlDrawing, SavesThePresentedFrameAsPng) {
  p.DrawRect(0, 0, 10, 10, p.GetColorValue(0, 255, 0), 1);
  EXPECT_EQ(p.PresentFrame(), 0);
  const std::string path = dir.file("frame.png");
  ASSERT_TRUE(sdl_platform_save_png(&p, path.c_str()));
  // The surface belongs to the test and is freed below, once its pixel has been copied out.
  SDL_Surface* saved = IMG_Load(path.c_str());
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->w, SCREEN_W);
  EXPECT_EQ(saved->h, SCREEN_H);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_LockSurface(saved);
  const Uint32 first = *static_cast<Uint32*>(saved->pixels);
  // The surface's own format tells how the channels are packed, so the check does not depend on
  // the order the PNG loader chose.
  SDL_GetRGBA(first, saved->format, &r, &g, &b, &a);
  SDL_UnlockSurface(saved);
  SDL_FreeSurface(saved);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(a, 255);
}

// Headless, asking for background loading must change nothing: the count is 0 straight after the
// load and the picture can be drawn in the next frame, so the results do not hang on timing.
TEST_P(SdlDrawing, LoadsFinishAtOnceEvenWhenAsynchronous) {
  if (in_window())
    GTEST_SKIP() << "a window loads in the background (tests/platform/sdl_window_test)";
  p.SetAsyncLoading(1);
  const int image = solid_image("async.png", 4, 4, 0xFFFFFFFF);
  EXPECT_EQ(p.PendingLoadCount(), 0);
  p.SetAsyncLoading(0);
  p.DrawImage(0, 0, image, 0);
  EXPECT_EQ(present_and_read(1, 1).r, 255);
}

// A picture left for its first draw gets the handles a load at once gives (the record keeps them),
// costs no page until it is drawn, and then draws as it would have; cells are cut by its size,
// read from the file, and a file that is no picture is refused at once as ever.
TEST_P(SdlDrawing, PicturesLeftForTheirFirstDrawKeepTheirHandlesAndDrawTheSame) {
  const std::string sheet = dir.file("sheet.png");
  ASSERT_TRUE(write_png(sheet, 8, 4, [](int x, int) { return x < 4 ? 0xFF400000u : 0xFF800000u; }));
  const std::string broken = dir.file("broken.png");
  ASSERT_TRUE(write_solid_png(broken, 4, 4, 0xFFFFFFFF));
  // Opened for update, so the bytes are overwritten in place and the file keeps its length. The
  // PNG signature takes 8 bytes, the chunk's length and type 8 and the width 4, which puts the
  // height at 20; the six letters run on over the bit depth and colour type.
  std::FILE* damage = std::fopen(broken.c_str(), "r+b");
  ASSERT_NE(damage, nullptr);
  std::fseek(damage, 20, SEEK_SET);  // the header's height, under its checksum
  std::fputs("damage", damage);
  std::fclose(damage);
  // Fills five slots: the whole sheet in 0, the three cells asked for in 1 to 3 and the damaged
  // file in 4. Both ways of loading go through it, so their handles can be compared slot by slot.
  auto load = [&](int* out) {
    out[0] = p.LoadImage(sheet.c_str());
    ASSERT_EQ(p.LoadImageCells(sheet.c_str(), 3, 3, 1, 4, 4, out + 1), 0);
    out[4] = p.LoadImage(broken.c_str());
  };

  int later[5], at_once[5];
  p.SetLoadOnFirstDraw(1);
  load(later);
  // Switched off before the pages are counted: leaving the mode must not load what was left
  // waiting. The count has to come before the second load, which does not wait for a draw.
  p.SetLoadOnFirstDraw(0);
  EXPECT_EQ(sdl_platform_picture_pages(&p), 0) << "nothing is made before the first draw";
  EXPECT_EQ(p.PendingLoadCount(), 0);
  load(at_once);
  // The second load continues the numbering, so its handles are compared by distance. If the first
  // gave 10, 11, 12 and the second 13, 14, 15, the step is 3 throughout and both ways used up the
  // same numbers.
  const int step = at_once[0] - later[0];
  for (int i : {1, 2}) EXPECT_EQ(at_once[i] - later[i], step) << "cell " << i;
  for (int* loaded : {later, at_once}) {
    EXPECT_EQ(loaded[3], INVALID_HANDLE) << "the third cell lies beyond the picture";
    EXPECT_EQ(loaded[4], INVALID_HANDLE) << "a damaged file";
  }

  // These two draws are what brings the waiting pictures in, one as a whole and one as a cell; the
  // pixels must be right in that same frame, not from the next one on.
  p.DrawImage(0, 0, later[0], 0);
  p.DrawImage(20, 0, later[2], 0);
  EXPECT_EQ(present_and_read(1, 1).r, 0x40);
  EXPECT_EQ(pixel(5, 1).r, 0x80);
  EXPECT_EQ(pixel(8, 1).r, 0) << "the whole picture is 8 wide";
  EXPECT_EQ(pixel(21, 1).r, 0x80) << "the second cell";
  EXPECT_EQ(pixel(24, 1).r, 0) << "a cell is 4 wide";
}

TEST_P(SdlDrawing, InvalidHandlesDoNothingAndReportFailure) {
  const int image = solid_image("white.png", 4, 4, 0xFFFFFFFF);
  const int old_image = solid_image("old.png", 4, 4, 0xFFFFFFFF);
  const std::string ogg = dir.file("tone.ogg");
  ASSERT_TRUE(write_ogg(ogg, 22050, 2205));
  const int sound = p.LoadSound(ogg.c_str(), 3);
  ASSERT_NE(sound, INVALID_HANDLE);
  ASSERT_NE(image, INVALID_HANDLE);
  EXPECT_EQ(p.LoadImage(dir.file("missing.png").c_str()), INVALID_HANDLE);
  EXPECT_EQ(p.LoadSound(dir.file("missing.ogg").c_str(), 3), INVALID_HANDLE);
  EXPECT_EQ(p.LoadSound(dir.file("white.png").c_str(), 3), INVALID_HANDLE);  // not Ogg

  // Handles that were never handed out, including one of the other kind.
  std::vector<int> bad_images = {INVALID_HANDLE, 0, 1, image + 1000, sound, -12345};
  // With a sound among the bad pictures and a picture among the bad sounds, the two kinds cannot
  // share numbers: a handle of one must be refused by the calls of the other.
  std::vector<int> bad_sounds = {INVALID_HANDLE, 0, 1, sound + 1000, image, -12345};
  fill_screen(0, 0, 0);
  for (int h : bad_images) {
    SCOPED_TRACE(h);
    EXPECT_EQ(p.DrawImage(0, 0, h, 1), -1);
    EXPECT_EQ(p.DrawImageF(0, 0, h, 1), -1);
    EXPECT_EQ(p.DrawImageRotated(50, 50, 4.0, 1.0, h, 1, 1), -1);
    EXPECT_EQ(p.DrawImageRotatedF(50, 50, 4.0, 1.0, h, 1, 1), -1);
    EXPECT_EQ(p.CaptureScreen(0, 0, 640, 480, h), -1);
  }
  EXPECT_EQ(p.CaptureScreen(0, 0, 640, 480, image), -1) << "a loaded picture is no capture target";
  for (int h : bad_sounds) {
    SCOPED_TRACE(h);
    EXPECT_EQ(p.PlaySound(h, PLAY_LOOP, 1), -1);
    EXPECT_EQ(p.StopSound(h), -1);
    // Unlike the calls around it, this one answers a bad handle with 0 instead of -1, so a caller
    // cannot tell it from a sound that has stopped.
    EXPECT_EQ(p.IsSoundPlaying(h), 0) << "never playing";
    EXPECT_EQ(p.SetSoundVolume(200, h), -1);
    EXPECT_EQ(p.SetSoundLoopPoint(100, h), -1);
  }
  EXPECT_EQ(p.IsSoundPlaying(sound), 0) << "a valid sound is untouched by the bad calls";
  EXPECT_EQ(present_and_read(5, 5).r, 0) << "nothing was drawn";

  // After the delete-all calls, the old handles are as good as never handed out.
  EXPECT_EQ(p.DeleteAllImages(), 0);
  EXPECT_EQ(p.DeleteAllSounds(), 0);
  EXPECT_EQ(p.DrawImage(0, 0, old_image, 0), -1);
  EXPECT_EQ(p.PlaySound(sound, PLAY_BACK, 1), -1);
  EXPECT_EQ(present_and_read(1, 1).r, 0);
  // Numbering must go on after the deletion. If it began again, a handle still held from before
  // could come to name a new picture and draw it.
  const int fresh = solid_image("fresh.png", 4, 4, 0xFFFFFFFF);
  EXPECT_NE(fresh, old_image) << "handles are not reused";
  EXPECT_EQ(p.DrawImage(0, 0, fresh, 0), 0);
}

TEST_P(SdlDrawing, LaterDrawsCoverEarlierOnesAcrossEveryFlush) {
  // Two 8 x 8 cells of one sheet (one texture, so one batch): white and blue.
  const std::string path = dir.file("pair.png");
  ASSERT_TRUE(write_png(path, 16, 8, [](int x, int) { return x < 8 ? 0xFFFFFFFFu : 0xFF0000FFu; }));
  int cells[2];
  ASSERT_EQ(p.LoadImageCells(path.c_str(), 2, 2, 1, 8, 8, cells), 0);
  const int white = cells[0], blue = cells[1];
  // With mode and texture unchanged, the sprites can share a batch, and what interrupts them has
  // to send it off first. The first pair covers x 10 to 17 and 14 to 21, so 12 is white and 15
  // blue. Then white from 30, green from 34 and blue from 38 overlap in the same manner.
  p.SetBlendMode(BLEND_ALPHA, 255);
  // Within one batch: the blue cell overlaps the white one's right half.
  p.DrawImage(10, 10, white, 1);
  p.DrawImage(14, 10, blue, 1);
  // A rectangle between two sprites.
  p.DrawImage(30, 10, white, 1);
  p.DrawRect(34, 10, 42, 18, p.GetColorValue(0, 255, 0), 1);
  p.DrawImage(38, 10, blue, 1);
  // A clip change between two sprites of the sheet: the first is cut, the second not.
  p.SetDrawArea(60, 0, 64, SCREEN_H);
  // The area ends before x = 64, so half of the 8-pixel sprite is cut. If the clip were applied
  // only when the batch is drawn, this sprite would get the wider area set next.
  p.DrawImage(60, 10, white, 1);
  p.SetDrawArea(0, 0, SCREEN_W, SCREEN_H);
  p.DrawImage(60, 30, white, 1);
  // Text between sprites: over the white square, under the blue one drawn after it.
  p.SetBlendMode(BLEND_NONE, 0);
  // Lays a white field from (100, 100) to (163, 131) out of 32 sprites for the text to be written
  // on.
  for (int x = 100; x < 164; x += 8)
    for (int y = 100; y < 132; y += 8) p.DrawImage(x, y, white, 0);
  p.DrawText(100, 104, "HHHHHHHH", p.GetColorValue(255, 0, 0), 0);
  // This column and the four draws after it cover x 100 to 115 over the field's full height, hence
  // the split at 116 in the count below.
  for (int y = 100; y < 132; y += 8) p.DrawImage(100, y, blue, 0);
  p.DrawImage(108, 100, blue, 0);
  p.DrawImage(108, 108, blue, 0);
  p.DrawImage(108, 116, blue, 0);
  p.DrawImage(108, 124, blue, 0);
  EXPECT_EQ(p.PresentFrame(), 0);

  const struct {
    int x, y;
    Rgb want;
    const char* what;
  } cases[] = {
      {12, 12, {255, 255, 255}, "first sprite"},
      {15, 12, {0, 0, 255}, "the later sprite of the batch on top"},
      {32, 12, {255, 255, 255}, "sprite before the rectangle"},
      {35, 12, {0, 255, 0}, "rectangle over it"},
      {39, 12, {0, 0, 255}, "sprite after the rectangle over that"},
      {63, 12, {255, 255, 255}, "inside the narrow clip"},
      {65, 12, {0, 0, 0}, "cut by the narrow clip"},
      {65, 32, {255, 255, 255}, "the clip lifted for the next sprite"},
  };
  for (const auto& c : cases) expect_near(pixel(c.x, c.y), c.want, 0, c.what);
  int red_on_white = 0, red_on_blue = 0;
  for (int y = 100; y < 132; ++y) {
    for (int x = 100; x < 164; ++x) {
      const Rgb c = pixel(x, y);
      // White has a high red channel too, so green and blue must be low for a pixel to count as
      // text.
      const bool red = c.r > 128 && c.g < 128 && c.b < 128;
      (x < 116 ? red_on_blue : red_on_white) += red ? 1 : 0;
    }
  }
  EXPECT_GT(red_on_white, 20) << "the text lies over the sprites drawn before it";
  EXPECT_EQ(red_on_blue, 0) << "the sprites drawn after the text cover it";
}

// When sprites are gathered, the first may still be waiting in the batch as CaptureScreen is
// called, so the capture has to draw what is pending before it copies. The second sprite, at x 80
// to 95, comes too late and must be missing from the copy.
TEST_P(SdlDrawing, CaptureHoldsTheSpritesDrawnBeforeIt) {
  const int image = solid_image("green.png", 16, 16, 0xFF00FF00);
  const int capture = p.MakeScreenImage(SCREEN_W, SCREEN_H, 0);
  ASSERT_NE(capture, INVALID_HANDLE);
  p.SetBlendMode(BLEND_ALPHA, 255);
  p.DrawImage(40, 40, image, 1);
  ASSERT_EQ(p.CaptureScreen(0, 0, SCREEN_W, SCREEN_H, capture), 0);
  p.DrawImage(80, 40, image, 1);  // after the capture: on the screen only
  p.ClearScreen();
  p.SetBlendMode(BLEND_NONE, 0);
  p.DrawImage(0, 0, capture, 0);
  EXPECT_EQ(p.PresentFrame(), 0);
  expect_near(pixel(45, 45), Rgb{0, 255, 0}, 0, "captured sprite");
  expect_near(pixel(85, 45), Rgb{0, 0, 0}, 0, "drawn after the capture");
}

// Runs each TEST_P above once for each of the three ways, with the way's name at the end of the
// test's name in place of an index.
INSTANTIATE_TEST_SUITE_P(Sprites, SdlDrawing,
                         ::testing::Values(DrawingWay::OneByOne, DrawingWay::Batched,
                                           DrawingWay::OpenGLWindow),
                         [](const ::testing::TestParamInfo<DrawingWay>& info) {
                           return way_name(info.param);
                         });

// A plain TEST, because the fixture's SetUp would already have started the platform.
TEST(HeadlessPlatform, OperationsBeforeStartOrAfterEndAreHarmless) {
  std::unique_ptr<Platform> platform = create_sdl_platform(SdlMode::Headless);
  Platform& p = *platform;
  // Filled with 5 so that the check below proves the failed call wrote INVALID_HANDLE into the
  // array and did not merely leave it alone.
  int cells[2] = {5, 5};
  EXPECT_EQ(p.LoadImage("/nonexistent.png"), INVALID_HANDLE);
  EXPECT_EQ(p.LoadImageCells("/nonexistent.png", 2, 2, 1, 4, 4, cells), -1);
  EXPECT_EQ(cells[0], INVALID_HANDLE);
  EXPECT_EQ(p.DrawText(0, 0, "x", 0xFFFFFF), -1);
  EXPECT_NE(p.PresentFrame(), 0);
  // The refused calls above must not spoil a later start, and one PresentFrame shows that the
  // platform then works.
  ASSERT_EQ(p.InitLibrary(), 0);
  EXPECT_EQ(p.PresentFrame(), 0);
  EXPECT_EQ(p.EndLibrary(), 0);
  // After EndLibrary the calls report failure again, as before the start.
  EXPECT_NE(p.PresentFrame(), 0);
  EXPECT_NE(p.ClearScreen(), 0);
  EXPECT_EQ(p.DrawRect(0, 0, 5, 5, 0xFFFFFF, 1), -1);
}

}  // namespace
