#include "asset_sink.h"

#include <cstdio>
#include <filesystem>

#include "ogg_writer.h"

namespace assetgen {

std::string AssetSink::full(const std::string& path) {
  std::filesystem::path p = std::filesystem::path(root_) / path;
  std::error_code ec;
  std::filesystem::create_directories(p.parent_path(), ec);
  return p.string();
}

std::string AssetSink::path_of(const std::string& path) const {
  return (std::filesystem::path(root_) / path).string();
}

void AssetSink::image(const std::string& path, const Image& img, Channels channels) {
  if (!write_png(full(path), img, channels)) {
    std::fprintf(stderr, "zentarok-assets: cannot write %s\n", path.c_str());
    ok_ = false;
  }
  images_.push_back({path, img});
}

void AssetSink::sound(const std::string& path, const Stereo& audio) {
  if (!write_ogg(full(path), audio)) {
    std::fprintf(stderr, "zentarok-assets: cannot write %s\n", path.c_str());
    ok_ = false;
  }
}

}  // namespace assetgen
