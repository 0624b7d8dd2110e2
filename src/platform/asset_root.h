// Where the game's pictures and sounds are. The game names them img/... and sound/...; only the
// platform joins those names to the folder found here.
#pragma once

#include <string>
#include <vector>

struct AssetRoot {
  // Put before an asset name: empty for the working folder, else an absolute folder ending in '/'.
  std::string prefix;
  // The working folder holds img/: it keeps everything, the settings file too.
  bool in_working_folder = false;
  bool found = false;
  std::vector<std::string> looked;  // every folder tried, in order
};

// A working folder that holds img/ wins; otherwise the install beside the program: a prefix or an
// unpacked package (<exe dir>/../share/games/zentarok), or the build tree (<exe dir>/assets).
// `exe_dir` is the folder of the running program; empty tries the working folder alone.
AssetRoot find_asset_root(const std::string& exe_dir);

// The two places beside the program, in the order they are tried: <exe dir>/../share/games/zentarok
// and <exe dir>/assets. None when `exe_dir` is empty.
std::vector<std::string> install_folders(const std::string& exe_dir);

// Where the compiled text catalogues may be: the asset folder's locale/, then the same beside the
// program, so a working folder that holds only img/ and sound/ still has its words.
std::vector<std::string> catalogue_folders(const AssetRoot& root, const std::string& exe_dir);

// The folder of the running program, from /proc/self/exe; empty when it cannot be read.
std::string program_dir();

// One sentence for the player when no folder held the assets.
std::string assets_missing_sentence(const AssetRoot& root);
