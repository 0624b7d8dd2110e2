// Where the generated files go: each picture and sound is written under the output folder and
// the pictures are kept for the contact sheet.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "image.h"
#include "png_writer.h"
#include "raster.h"

namespace assetgen {

struct Stereo {
  std::vector<float> left, right;
  size_t size() const { return left.size(); }
};

class AssetSink {
 public:
  explicit AssetSink(std::string root) : root_(std::move(root)) {}
  // Writes img under the output folder (path relative to it, e.g. "img/num/2.png").
  void image(const std::string& path, const Image& img, Channels channels);
  void sound(const std::string& path, const Stereo& audio);
  // Records an area a picture lays out (words, the cursor's arrow, a panel's border), in the
  // picture's own pixels, so a check can place the pictures where the game draws them.
  void note(const std::string& path, const std::string& kind, Box area);
  // Writes every recorded area, one "PATH KIND X0 Y0 X1 Y1" line each.
  bool write_layout(const std::string& file) const;
  // A picture that cannot be made as it must be (words that do not fit their place): says so and
  // makes the whole run fail.
  void refuse(const std::string& path, const std::string& why);
  bool ok() const { return ok_; }
  // The file name a relative path is written to.
  std::string path_of(const std::string& path) const;

  struct Written {
    std::string path;
    Image img;
  };
  const std::vector<Written>& images() const { return images_; }

 private:
  std::string full(const std::string& path);
  std::string root_;
  std::vector<Written> images_;
  struct Area {
    std::string path, kind;
    Box box;
  };
  std::vector<Area> areas_;
  std::atomic<bool> ok_{true};
};

}  // namespace assetgen
