// System libraries that write to the terminal on their own: ALSA reports its search for a sound
// card line by line, and libwayland says when it finds no session to connect to. Their handlers
// are set to say nothing; SDL's error text tells what failed, and the game says it once.
#include <dlfcn.h>

#include <cstdarg>

#include "platform/sdl/sdl_backend.h"

namespace {

void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}
void quiet_wayland(const char*, va_list) {}

using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using WaylandHandler = void (*)(const char*, va_list);

}  // namespace

void silence_system_libraries() {
  // Loaded before SDL loads them for itself, which then finds these same copies; they stay
  // loaded for the life of the program, as they would for SDL.
  if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
    using SetHandler = int (*)(AlsaHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
      set(quiet_alsa);
  }
  if (void* wayland = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_GLOBAL)) {
    using SetHandler = void (*)(WaylandHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(wayland, "wl_log_set_handler_client")))
      set(quiet_wayland);
  }
}
