// The cost of the play-frame drawing step against its floor: the same frame's draw calls issued
// straight to the headless software platform by a minimal loop.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/recording_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "render/play_scenes.h"
#include "render/render.h"
#include "shell/assets.h"
#include "shell/game.h"
#include "shell/pacing.h"

namespace {

enum class Op { Image, ImageF, Rotated, RotatedF, Blend, Brightness, Filter, Area, Text };

// One flat record serves all the calls: `op` decides what a to d mean, and fields a call does not
// use are zero. For an image call they are the image, the transparency flag and, when rotated, the
// mirror flag; for an area they are the two corners.
struct DrawCall {
  Op op;
  // A double holds int and float coordinates exactly, so the casts in replay() give back the
  // values that were recorded.
  double x, y, scale, angle;
  int a, b, c, d;
  // A copy of the characters, so the record does not depend on how long the caller's buffer lives.
  std::string text;
  unsigned color, edge;
};

// Keeps every drawing call of a frame with its exact arguments.
class CapturePlatform : public RecordingPlatform {
 public:
  std::vector<DrawCall> frame;
  int DrawImage(int x, int y, int image, int t) override {
    return keep({Op::Image, double(x), double(y), 0, 0, image, t, 0, 0, {}, 0, 0});
  }
  int DrawImageF(float x, float y, int image, int t) override {
    return keep({Op::ImageF, x, y, 0, 0, image, t, 0, 0, {}, 0, 0});
  }
  int DrawImageRotated(int x, int y, double s, double r, int image, int t, int m) override {
    return keep({Op::Rotated, double(x), double(y), s, r, image, t, m, 0, {}, 0, 0});
  }
  int DrawImageRotatedF(float x, float y, double s, double r, int image, int t, int m) override {
    return keep({Op::RotatedF, x, y, s, r, image, t, m, 0, {}, 0, 0});
  }
  int SetBlendMode(int mode, int level) override {
    return keep({Op::Blend, 0, 0, 0, 0, mode, level, 0, 0, {}, 0, 0});
  }
  int SetDrawBrightness(int r, int g, int b) override {
    return keep({Op::Brightness, 0, 0, 0, 0, r, g, b, 0, {}, 0, 0});
  }
  int SetFilterMode(int mode) override {
    return keep({Op::Filter, 0, 0, 0, 0, mode, 0, 0, 0, {}, 0, 0});
  }
  int SetDrawArea(int x1, int y1, int x2, int y2) override {
    return keep({Op::Area, 0, 0, 0, 0, x1, y1, x2, y2, {}, 0, 0});
  }
  int DrawText(int x, int y, const char* text, unsigned color, unsigned edge) override {
    return keep({Op::Text, double(x), double(y), 0, 0, 0, 0, 0, 0, text, color, edge});
  }

 private:
  // Stores the call in order and reports success without drawing or passing it on to the base
  // class.
  int keep(DrawCall call) {
    frame.push_back(std::move(call));
    return 0;
  }
};

// Issues the calls in recorded order, which matters because blend, brightness, filter and area
// calls affect the draws after them. Each case must unpack the fields just as CapturePlatform
// packed them.
void replay(Platform* p, const std::vector<DrawCall>& frame) {
  for (const DrawCall& c : frame) {
    switch (c.op) {
      case Op::Image:
        p->DrawImage(int(c.x), int(c.y), c.a, c.b);
        break;
      case Op::ImageF:
        p->DrawImageF(float(c.x), float(c.y), c.a, c.b);
        break;
      case Op::Rotated:
        p->DrawImageRotated(int(c.x), int(c.y), c.scale, c.angle, c.a, c.b, c.c);
        break;
      case Op::RotatedF:
        p->DrawImageRotatedF(float(c.x), float(c.y), c.scale, c.angle, c.a, c.b, c.c);
        break;
      case Op::Blend:
        p->SetBlendMode(c.a, c.b);
        break;
      case Op::Brightness:
        p->SetDrawBrightness(c.a, c.b, c.c);
        break;
      case Op::Filter:
        p->SetFilterMode(c.a);
        break;
      case Op::Area:
        p->SetDrawArea(c.a, c.b, c.c, c.d);
        break;
      case Op::Text:
        p->DrawText(int(c.x), int(c.y), c.text.c_str(), c.color, c.edge);
        break;
    }
  }
}

// The headless platform with every generated asset loaded and the heavy frame placed in `g`.
std::unique_ptr<Platform> heavy_frame_platform(benchmark::State& state) {
  std::unique_ptr<Platform> platform = create_sdl_platform(SdlMode::Headless);
  if (!platform || platform->InitLibrary() != 0) {
    state.SkipWithError("the headless platform is not available");
    return nullptr;
  }
  // Changes the folder of the whole process, and must come before the assets are queued below.
  if (chdir(ZENTAROK_ASSET_DIR) != 0) {
    state.SkipWithError("the generated assets are missing");
    return nullptr;
  }
  // `pf` only borrows the platform. The caller owns it through the returned pointer and clears
  // `pf` before that pointer is destroyed.
  pf = platform.get();
  pf->SetDrawTarget(SCREEN_BACK);
  assets_invalidate();
  // Loading is only queued here, so the loop below waits until nothing is pending; otherwise
  // loading would run into the timed iterations.
  queue_all_assets();
  while (pf->PendingLoadCount() > 0) pf->SleepMs(1);
  play_scenes::heavy();
  // A fixed average, about 1000 / 60, in place of a measured one, so the value is the same in
  // every run.
  pacing.average_frame_ms = 16.7;
  return platform;
}

void BM_DrawPlayFrame(benchmark::State& state) {
  std::unique_ptr<Platform> platform = heavy_frame_platform(state);
  if (!platform) return;
  // Only this loop is timed; loading the assets and placing the scene are done by now.
  for (auto _ : state) {
    pf->ClearScreen();
    draw_play_frame();
  }
  pf = nullptr;
}
BENCHMARK(BM_DrawPlayFrame)->Unit(benchmark::kMillisecond);

void BM_DrawCallFloor(benchmark::State& state) {
  std::unique_ptr<Platform> platform = heavy_frame_platform(state);
  if (!platform) return;
  CapturePlatform capture;
  // The frame is drawn once into the recorder to collect its calls, then `pf` goes back to the
  // real platform. Both switches come before the timed loop, so recording costs nothing in the
  // result.
  pf = &capture;
  draw_play_frame();
  pf = platform.get();
  // Counts every recorded call, setting changes and text included, not just sprites.
  state.counters["calls"] = double(capture.frame.size());
  for (auto _ : state) {
    // Clears the screen as BM_DrawPlayFrame does, so the two times differ by the work of deciding
    // what to draw, not by the clearing.
    pf->ClearScreen();
    replay(pf, capture.frame);
  }
  pf = nullptr;
}
BENCHMARK(BM_DrawCallFloor)->Unit(benchmark::kMillisecond);

}  // namespace
