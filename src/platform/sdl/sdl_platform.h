// The SDL2 implementation of the platform: a real window, or an off-screen software surface with
// no video or audio device for headless runs.
#pragma once

#include <memory>

#include "platform/platform.h"

enum class SdlMode { Window, Headless };

std::unique_ptr<Platform> create_sdl_platform(SdlMode mode);
