// Drawing tests: a fresh Game at full brightness, every asset handle distinct, and a recording
// platform that also keeps the exact values of the centred draws.
#pragma once

#include <string>
#include <vector>

#include "fakes/game_fixture.h"

struct CentredDraw {
  double x, y, scale, angle;
  int image;
  int transparent, mirror;
};

class SpritePlatform : public RecordingPlatform {
 public:
  std::vector<CentredDraw> centred;

  std::vector<CentredDraw> of_image(int image) const {
    std::vector<CentredDraw> out;
    for (const CentredDraw& d : centred)
      if (d.image == image) out.push_back(d);
    return out;
  }

  int DrawImageRotated(int x, int y, double scale, double angle, int image, int t,
                       int mirror) override {
    centred.push_back({double(x), double(y), scale, angle, image, t, mirror});
    return RecordingPlatform::DrawImageRotated(x, y, scale, angle, image, t, mirror);
  }
  int DrawImageRotatedF(float x, float y, double scale, double angle, int image, int t,
                        int mirror) override {
    centred.push_back({x, y, scale, angle, image, t, mirror});
    return RecordingPlatform::DrawImageRotatedF(x, y, scale, angle, image, t, mirror);
  }
};

class RenderTest : public GameTest {
 protected:
  SpritePlatform screen;

  void SetUp() override {
    GameTest::SetUp();
    pf = &screen;
    // Every handle its own number, so a draw names the picture it used.
    int* handles = reinterpret_cast<int*>(&assets);
    for (size_t i = 0; i < sizeof(Assets) / sizeof(int); ++i) handles[i] = 1000 + int(i);
    assets.color_white = screen.GetColorValue(255, 255, 255);
    assets.color_black = screen.GetColorValue(0, 0, 0);
    g.bright_level = 255;
  }
};
