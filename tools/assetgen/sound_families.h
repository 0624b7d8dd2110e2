// The sound effects and the three pieces of music.
#pragma once

#include "asset_sink.h"

namespace assetgen {

void make_sound_effects(AssetSink& out);
void make_music(AssetSink& out);

}  // namespace assetgen
