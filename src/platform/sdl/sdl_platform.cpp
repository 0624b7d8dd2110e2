#include "platform/sdl/sdl_platform.h"

// Placeholder until the SDL backend lands.
std::unique_ptr<Platform> create_sdl_platform(SdlMode) { return nullptr; }
