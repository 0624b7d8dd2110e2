// The game: no command-line options; reads img/, sound/ and configdata.dat in the working
// directory.
#include <cstdio>
#include <ctime>

#include "platform/sdl/sdl_platform.h"
#include "shell/assets.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "shell/random.h"

int main() {
  std::unique_ptr<Platform> platform = create_sdl_platform(SdlMode::Window);
  if (!platform) {
    fprintf(stderr, "Zentarok could not open its window.\n");
    return 1;
  }
  pf = platform.get();
  assets_invalidate();
  seed_random(static_cast<uint64_t>(time(nullptr)));  // a different game each start
  if (game_startup() != 0) {
    fprintf(stderr,
            "Zentarok could not open a window: no display is available. "
            "(zentarok-run plays the game without a display.)\n");
    return 1;
  }
  main_loop();
  game_shutdown();
  return 0;
}
