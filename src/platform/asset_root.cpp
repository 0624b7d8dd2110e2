/*
 * Finds the game's data by testing folders for an img/ directory, the working folder first and
 * then the places beside the program. find_asset_root returns the prefix together with the folders
 * it tried; other functions turn that result into catalogue folders or into the sentence for the
 * player. No state is kept, so each search asks the file system again.
 */
#include "platform/asset_root.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool holds_images(const std::string& dir) {
  struct stat st;
  return stat((dir + "/img").c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Both "/games" and a name without a slash give an empty string, so a program in /games looks in
// /share/games/zentarok.
std::string parent_of(const std::string& dir) {
  const size_t slash = dir.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string() : dir.substr(0, slash);
}

std::string working_folder() {
  char cwd[PATH_MAX];
  return getcwd(cwd, sizeof cwd) != nullptr ? std::string(cwd) : std::string("the working folder");
}

}  // namespace

AssetRoot find_asset_root(const std::string& exe_dir) {
  AssetRoot root;
  root.looked.push_back(working_folder());
  if (holds_images(".")) {
    root.in_working_folder = root.found = true;
    return root;
  }
  for (const std::string& dir : install_folders(exe_dir)) {
    root.looked.push_back(dir);
    if (holds_images(dir)) {
      root.prefix = dir + "/";
      root.found = true;
      return root;
    }
  }
  return root;
}

std::vector<std::string> install_folders(const std::string& exe_dir) {
  if (exe_dir.empty()) return {};
  // An install keeps the program in <prefix>/games and the data in <prefix>/share/games/zentarok,
  // where Debian puts a game's; a build keeps its generated assets beside the program.
  return {parent_of(exe_dir) + "/share/games/zentarok", exe_dir + "/assets"};
}

std::vector<std::string> catalogue_folders(const AssetRoot& root, const std::string& exe_dir) {
  std::vector<std::string> folders;
  if (root.found) folders.push_back(root.prefix + "locale");
  for (const std::string& dir : install_folders(exe_dir)) {
    // The found folder's locale/ is already first in the list; the slash is added so that the
    // comparison matches the prefix's form.
    if (dir + "/" != root.prefix) folders.push_back(dir + "/locale");
  }
  return folders;
}

std::string program_dir() {
  char exe[PATH_MAX];
  // readlink writes no terminator, so the string is built from the count it returns.
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return std::string();
  const std::string path(exe, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string assets_missing_sentence(const AssetRoot& root) {
  std::string places;
  for (size_t i = 0; i < root.looked.size(); ++i) {
    // Three folders read "a, b and c".
    if (i > 0) places += i + 1 == root.looked.size() ? " and " : ", ";
    places += root.looked[i];
  }
  return "No pictures or sounds found (looked for img/ in " + places +
         "): the game runs without them.";
}
