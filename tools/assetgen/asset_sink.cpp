/*
 * Writes pictures and sounds to disk as they arrive, and holds noted areas in memory until
 * write_layout prints them. A failed write or a refusal goes to stderr and clears ok_, which
 * nothing sets back, so later files are still tried and ok() gives the verdict for the run.
 */
#include "asset_sink.h"

#include <cstdio>
#include <filesystem>

#include "ogg_writer.h"

namespace assetgen {

std::string AssetSink::full(const std::string& path) {
  std::filesystem::path p = std::filesystem::path(root_) / path;
  // With an error_code, a folder that cannot be made does not throw here.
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
  // Kept even when the write failed, as a full float copy.
  images_.push_back({path, img});
}

void AssetSink::refuse(const std::string& path, const std::string& why) {
  std::fprintf(stderr, "zentarok-assets: %s: %s\n", path.c_str(), why.c_str());
  ok_ = false;
}

void AssetSink::note(const std::string& path, const std::string& kind, Box area) {
  areas_.push_back({path, kind, area});
}

bool AssetSink::write_layout(const std::string& file) const {
  std::FILE* f = std::fopen(file.c_str(), "w");
  if (!f) return false;
  for (const Area& a : areas_)
    std::fprintf(f, "%s %s %.2f %.2f %.2f %.2f\n", a.path.c_str(), a.kind.c_str(), a.box.x0,
                 a.box.y0, a.box.x1, a.box.y1);
  // Buffered text may reach the disk only on closing, so a write error can first show here.
  return std::fclose(f) == 0;
}

void AssetSink::sound(const std::string& path, const Stereo& audio) {
  if (!write_ogg(full(path), audio)) {
    std::fprintf(stderr, "zentarok-assets: cannot write %s\n", path.c_str());
    ok_ = false;
  }
}

}  // namespace assetgen
