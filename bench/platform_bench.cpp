// Drawing cost of the SDL platform in headless mode (the software renderer): alpha-blended 32 x 32
// sprites cut from one sheet, the way bullets and enemies are drawn, and a frame of text.
#include <benchmark/benchmark.h>

#include "platform/sdl/sdl_platform.h"
#include "platform/test_files.h"

namespace {

struct SpriteScene {
  TempDir dir;
  std::unique_ptr<Platform> platform;
  int cells[5] = {};
  bool ready = false;

  explicit SpriteScene(SdlMode mode = SdlMode::Headless) : platform(create_sdl_platform(mode)) {
    const std::string sheet = dir.file("sheet.png");
    // Round sprites with soft edges, so blending has real work to do.
    write_png(sheet, 160, 32, [](int x, int y) {
      const int dx = x % 32 - 16, dy = y - 16;
      const int d2 = dx * dx + dy * dy;
      const uint32_t alpha = d2 < 144 ? 255u : d2 < 256 ? 128u : 0u;
      return alpha << 24 | static_cast<uint32_t>(x / 32 * 50) << 16 | 0x80FFu;
    });
    ready = platform->InitLibrary() == 0;
    platform->SetDrawTarget(SCREEN_BACK);
    platform->LoadImageCells(sheet.c_str(), 5, 5, 1, 32, 32, cells);
  }
};

// Sprites per frame: positions spread over the screen, turned by `turn` radians each.
void draw_sprites(SpriteScene& scene, int sprites, double turn) {
  Platform& p = *scene.platform;
  p.ClearScreen();
  p.SetBlendMode(BLEND_ALPHA, 255);
  for (int i = 0; i < sprites; ++i)
    p.DrawImageRotatedF(static_cast<float>(i * 37 % 600 + 20),
                        static_cast<float>(i * 53 % 440 + 20), 1.0, i * turn, scene.cells[i % 5], 1,
                        0);
  p.SetBlendMode(BLEND_NONE, 0);
  p.PresentFrame();
}

void BM_HeadlessAlphaSprites(benchmark::State& state) {
  SpriteScene scene;
  const int sprites = static_cast<int>(state.range(0));
  for (auto _ : state) draw_sprites(scene, sprites, 0.0);
  state.SetItemsProcessed(state.iterations() * sprites);
}
BENCHMARK(BM_HeadlessAlphaSprites)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_HeadlessTurnedSprites(benchmark::State& state) {
  SpriteScene scene;
  const int sprites = static_cast<int>(state.range(0));
  for (auto _ : state) draw_sprites(scene, sprites, 0.1);
  state.SetItemsProcessed(state.iterations() * sprites);
}
BENCHMARK(BM_HeadlessTurnedSprites)->Arg(500)->Unit(benchmark::kMillisecond);

// The same in a real window (skipped without a display): the renderer SDL picks there.
void BM_WindowAlphaSprites(benchmark::State& state) {
  SpriteScene scene(SdlMode::Window);
  if (!scene.ready) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const int sprites = static_cast<int>(state.range(0));
  const double turn = state.range(1) != 0 ? 0.1 : 0.0;
  for (auto _ : state) draw_sprites(scene, sprites, turn);
  state.SetItemsProcessed(state.iterations() * sprites);
}
BENCHMARK(BM_WindowAlphaSprites)->Args({2000, 0})->Args({2000, 1})->Unit(benchmark::kMillisecond);

// The per-frame texts of the play screen: the glyph cache keeps them to texture copies.
void BM_HeadlessFrameText(benchmark::State& state) {
  SpriteScene scene;
  Platform& p = *scene.platform;
  int frame = 0;
  for (auto _ : state) {
    p.DrawTextFormat(0, 465, 0xFFFFFF, "FPS:%.1f", 60.0 - (frame++ % 10) * 0.1);
    p.DrawTextFormat(490, 240, 0xFFFFFF, "HP:%d", frame % 100);
    p.DrawTextFormat(490, 300, 0xFFFFFF, "Graze:%d/100", frame % 1000);
    p.DrawText(340, 195, "体験版　Ver:1.00", 0xFFFFFF, 0x000001);
  }
}
BENCHMARK(BM_HeadlessFrameText)->Unit(benchmark::kMicrosecond);

}  // namespace
