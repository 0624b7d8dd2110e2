// Writes pictures as 8-bit PNG files (RGBA, or RGB for pictures the game draws opaque).
#pragma once

#include <string>

#include "image.h"

namespace assetgen {

enum class Channels { Rgb, Rgba };

// Returns false when the file cannot be written. The output has no time stamp, so the
// same picture always gives the same bytes.
bool write_png(const std::string& path, const Image& img, Channels channels);

}  // namespace assetgen
