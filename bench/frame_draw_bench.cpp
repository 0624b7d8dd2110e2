// Play frames drawn and presented through the SDL platform, each beside its raw floor (the same
// sprites issued by a bare loop straight to SDL, see raw_floor.h), in a real window on the
// accelerated renderer and on the software renderer, and on the headless platform:
//   the heavy frame (3,000 live bullets, 30 enemies, 30 effects, the HUD), and
//   the densest real frame of the whole-stage run, kept in bench/fixtures/ (made by the runner,
//   see scripts/make-bench-fixture).
// The window ones need a display: scripts/bench-window runs them under a virtual X server.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/runner/state_file.h"
#include "frame_record.h"
#include "platform/sdl/sdl_platform.h"
#include "raw_floor.h"
#include "record/game.h"
#include "render/play_scenes.h"
#include "render/render.h"
#include "shared/assets.h"
#include "shared/pacing.h"

namespace {

enum Where { HEADLESS = 0, OPENGL = 1, SOFTWARE = 2 };
enum Frame { HEAVY = 0, DENSEST = 1 };

const char* const kDriver[] = {"", "opengl", "software"};
const char* const kWhereName[] = {"headless", "opengl", "software"};
const char kNoDisplay[] =
    "no display: run the window benchmarks under a virtual X server "
    "(scripts/bench-window)";

std::string densest_state_path() {
  const char* made = std::getenv("ZENTAROK_DENSEST_STATE");
  return made != nullptr && made[0] != '\0' ? made : ZENTAROK_BENCH_FIXTURES "/densest_frame.state";
}

// Puts the frame's game state in `g` (the assets must be loaded on `pf` first).
bool place(Frame frame, benchmark::State& state) {
  if (frame == HEAVY) {
    play_scenes::heavy();
  } else if (!read_state_file(densest_state_path(), g)) {
    state.SkipWithError(("cannot read " + densest_state_path() +
                         " (a build whose game record differs: remake it with "
                         "scripts/make-bench-fixture)")
                            .c_str());
    return false;
  }
  pacing.average_frame_ms = 16.7;
  return true;
}

bool enter_assets(benchmark::State& state) {
  if (chdir(ZENTAROK_ASSET_DIR) == 0) return true;
  state.SkipWithError("the generated assets are missing");
  return false;
}

// The window's renderer is picked by name, with SDL's own batching on as the game has it.
void choose_renderer(Where where) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, kDriver[where]);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}

// A busy virtual X server now and then refuses a connection: try a few times.
constexpr int OPEN_TRIES = 5;

void BM_PlatformFrame(benchmark::State& state) {
  const Where where = static_cast<Where>(state.range(0));
  const Frame frame = static_cast<Frame>(state.range(1));
  if (!enter_assets(state)) return;
  std::unique_ptr<Platform> platform =
      create_sdl_platform(where == HEADLESS ? SdlMode::Headless : SdlMode::Window);
  bool started = false;
  for (int i = 0; i < OPEN_TRIES && !started; ++i) {
    if (i > 0) SDL_Delay(200);
    if (where != HEADLESS) choose_renderer(where);  // the failed start cleared the hints
    started = platform->InitLibrary() == 0;
  }
  if (!started) {
    state.SkipWithError(where == HEADLESS ? "the headless platform is not available" : kNoDisplay);
    return;
  }
  pf = platform.get();
  pf->SetDrawTarget(SCREEN_BACK);
  assets_invalidate();
  queue_all_assets();
  while (pf->PendingLoadCount() > 0) pf->SleepMs(1);
  if (place(frame, state)) {
    for (auto _ : state) {
      pf->PumpMessages();
      pf->ClearScreen();
      draw_play_frame();
      pf->PresentFrame();
    }
    // The picture itself, for a person to look at.
    const char* shots = std::getenv("ZENTAROK_BENCH_SHOTS");
    if (shots != nullptr && shots[0] != '\0') {
      const std::string name = std::string(shots) + "/" + kWhereName[where] + "-" +
                               (frame == HEAVY ? "heavy" : "densest") + ".png";
      sdl_platform_save_png(pf, name.c_str());
    }
  }
  pf = nullptr;
}

// A bare SDL program: the same window (or headless surface) and 640 x 480 target texture as the
// platform, the frame's sprites drawn into it, then stretched and presented (headless: read
// back, as the headless platform does at present).
void BM_RawFloor(benchmark::State& state) {
  const Where where = static_cast<Where>(state.range(0));
  const Frame frame = static_cast<Frame>(state.range(1));
  const FloorWay way = static_cast<FloorWay>(state.range(2));
  if (!enter_assets(state)) return;
  CapturePlatform recording;
  bool placed = true;
  record_play_frame(recording, [&] { placed = place(frame, state); });
  if (!placed) return;

  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (where == HEADLESS) {
    SDL_Init(0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  } else {
    for (int i = 0; i < OPEN_TRIES && window == nullptr; ++i) {
      if (i > 0) {
        SDL_Quit();
        SDL_Delay(200);
      }
      choose_renderer(where);
      if (SDL_Init(SDL_INIT_VIDEO) != 0) continue;
      // SDL falls back to a driver without a screen when no display can be opened.
      const char* video = SDL_GetCurrentVideoDriver();
      if (video != nullptr && SDL_strcmp(video, "offscreen") != 0 &&
          SDL_strcmp(video, "dummy") != 0)
        window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_W,
                                  SCREEN_H, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    }
    if (window != nullptr)
      renderer =
          SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  }
  SDL_Texture* target = nullptr;
  if (renderer != nullptr) {
    target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               SCREEN_W, SCREEN_H);
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
  }
  {
    RawFloor floor;
    std::string error;
    if (renderer == nullptr || target == nullptr) {
      state.SkipWithError(where == HEADLESS ? SDL_GetError() : kNoDisplay);
    } else if (!floor.build(renderer, recording, error)) {
      state.SkipWithError(error.c_str());
    } else {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer, &info);
      state.SetLabel(info.name);
      state.counters["sprites"] = floor.sprites();
      std::vector<uint32_t> read_back(static_cast<size_t>(SCREEN_W) * SCREEN_H);
      const SDL_Rect whole{0, 0, SCREEN_W, SCREEN_H};
      for (auto _ : state) {
        SDL_PumpEvents();
        SDL_SetRenderTarget(renderer, target);
        SDL_RenderSetClipRect(renderer, &whole);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        floor.draw(way);
        if (where == HEADLESS) {
          SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read_back.data(),
                               SCREEN_W * 4);
        } else {
          SDL_SetRenderTarget(renderer, nullptr);
          SDL_RenderSetClipRect(renderer, nullptr);
          SDL_RenderClear(renderer);
          SDL_RenderCopy(renderer, target, nullptr, nullptr);
          SDL_RenderPresent(renderer);
        }
      }
    }
  }
  if (target != nullptr) SDL_DestroyTexture(target);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (surface != nullptr) SDL_FreeSurface(surface);
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_Quit();
}

// Headless runs on one thread: CPU time. The window involves the X server and the GL driver's
// threads: wall time.
void frame_args(benchmark::internal::Benchmark* b) {
  b->ArgNames({"where", "frame"})->Unit(benchmark::kMillisecond);
}
void floor_args(benchmark::internal::Benchmark* b) {
  b->ArgNames({"where", "frame", "way"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PlatformFrame)->Apply(frame_args)->Args({HEADLESS, HEAVY})->Args({HEADLESS, DENSEST});
BENCHMARK(BM_RawFloor)->Apply(floor_args)->ArgsProduct({{HEADLESS}, {HEAVY, DENSEST}, {0, 1}});
BENCHMARK(BM_PlatformFrame)
    ->Apply(frame_args)
    ->ArgsProduct({{OPENGL, SOFTWARE}, {HEAVY, DENSEST}})
    ->UseRealTime();
BENCHMARK(BM_RawFloor)
    ->Apply(floor_args)
    ->ArgsProduct({{OPENGL, SOFTWARE}, {HEAVY, DENSEST}, {0, 1}})
    ->UseRealTime();

}  // namespace
