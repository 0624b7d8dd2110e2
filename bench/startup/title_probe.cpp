// The game's own start, from launch to the first presented frame of the title: the window game's
// start-up (platform, window, loading screen, every asset decoded and made into textures, the
// settings read) run as zentarok runs it, ending as soon as the title has been presented.
// scripts/bench-startup times it beside a bare SDL window (window_floor.cpp). With
// ZENTAROK_PROBE_TIMES=1 it writes on stderr when each step ended (ms after main began): where the
// start goes.
// Usage: zentarok_title_probe (the generated assets of the build are used)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/monotonic_clock.h"
#include "platform/sdl/sdl_platform.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/main_loop.h"
#include "session/resets.h"

namespace {

int64_t began_ns = 0;
bool show_times = false;

void step_done(const char* what) {
  if (show_times)
    std::fprintf(stderr, "%7.1f ms  %s\n",
                 static_cast<double>(monotonic_ns() - began_ns) / NS_PER_MS, what);
}

}  // namespace

int main() {
  began_ns = monotonic_ns();
  show_times = std::getenv("ZENTAROK_PROBE_TIMES") != nullptr;
  std::unique_ptr<Platform> platform = create_sdl_platform(SdlMode::Window, ZENTAROK_ASSET_DIR "/");
  pf = platform.get();
  start_fresh_program(static_cast<uint64_t>(time(nullptr)));
  if (game_startup() != 0) {
    fprintf(stderr, "could not start: %s\n", sdl_platform_start_error(pf).c_str());
    return 1;
  }
  step_done("window and renderer made");
  if (pf->PresentFrame() != 0) return 1;
  step_done("first frame presented");
  for (;;) {
    const bool title = g.func_state == SCENE_TITLE;
    char scene[32];
    std::snprintf(scene, sizeof scene, "scene %d", g.func_state);
    if (!main_loop_body()) return 1;
    step_done(scene);
    if (pf->PresentFrame() != 0) return 1;
    step_done("presented");
    if (title) break;  // the title has been drawn and shown
  }
  // Ends at once, as the measurement ends at the title; the game's own shut-down is not timed.
  fflush(stdout);
  _exit(0);
}
