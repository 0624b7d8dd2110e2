// Encodes 44.1 kHz stereo sound as Ogg Vorbis.
#pragma once

#include <string>

#include "asset_sink.h"

namespace assetgen {

constexpr int SAMPLE_RATE = 44100;

// Samples are -1..1. The stream serial number is fixed, so the bytes repeat from run to run.
bool write_ogg(const std::string& path, const Stereo& audio);

}  // namespace assetgen

namespace assetgen {

// The largest sample magnitude of an Ogg file as a player decodes it (negative when it
// cannot be read). Lossy coding can overshoot the peak of the samples that were encoded.
float decoded_peak(const std::string& path);

}  // namespace assetgen
