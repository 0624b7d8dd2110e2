// The game: no command-line options; reads img/, sound/ and configdata.dat in the working
// directory.
#include <cstdio>
#include <ctime>

#include "platform/sdl/sdl_platform.h"
#include "shell/main_loop.h"
#include "shell/resets.h"

int main() {
  std::unique_ptr<Platform> platform = create_sdl_platform(SdlMode::Window);
  pf = platform.get();
  start_fresh_program(static_cast<uint64_t>(time(nullptr)));  // a different game each start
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
