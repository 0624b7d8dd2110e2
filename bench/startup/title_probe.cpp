// The game's own start, from launch to the first presented frame of the title: the window game's
// start-up (platform, window, loading screen, every asset decoded and made into textures, the
// settings read) run as zentarok runs it, ending as soon as the title has been presented.
// scripts/bench-startup times it beside a bare SDL window (window_floor.cpp).
// Usage: zentarok_title_probe (the generated assets of the build are used)
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "platform/sdl/sdl_platform.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/main_loop.h"
#include "session/resets.h"

int main() {
  std::unique_ptr<Platform> platform = create_sdl_platform(SdlMode::Window, ZENTAROK_ASSET_DIR "/");
  pf = platform.get();
  start_fresh_program(static_cast<uint64_t>(time(nullptr)));
  if (game_startup() != 0) {
    fprintf(stderr, "could not start: %s\n", sdl_platform_start_error(pf).c_str());
    return 1;
  }
  if (pf->PresentFrame() != 0) return 1;
  for (;;) {
    const bool title = g.func_state == SCENE_TITLE;
    if (!main_loop_body() || pf->PresentFrame() != 0) return 1;
    if (title) break;  // the title has been drawn and shown
  }
  // Ends at once, as the measurement ends at the title; the game's own shut-down is not timed.
  fflush(stdout);
  _exit(0);
}
