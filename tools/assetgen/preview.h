// The contact sheet: every picture on a grey checkerboard with its path, for review.
#pragma once

#include <string>
#include <vector>

#include "asset_sink.h"

namespace assetgen {

bool write_preview(const std::string& path, const std::vector<AssetSink::Written>& images);

}  // namespace assetgen
