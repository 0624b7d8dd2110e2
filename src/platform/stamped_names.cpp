#include "platform/stamped_names.h"

#include <ctime>
#include <filesystem>

std::string local_time_stamp(int64_t seconds) {
  const time_t when = static_cast<time_t>(seconds);
  struct tm local;
  char stamp[32];
  if (localtime_r(&when, &local) == nullptr ||
      strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local) != LOCAL_TIME_STAMP_LENGTH)
    return std::string();
  return stamp;
}

std::string free_stamped_path(const std::string& dir, const std::string& prefix,
                              const std::string& stamp, const std::string& suffix, int tries) {
  const std::string base = dir + "/" + prefix + stamp;
  std::error_code ec;
  for (int n = 1; n <= tries; ++n) {
    const std::string path = base + (n == 1 ? std::string() : "-" + std::to_string(n)) + suffix;
    if (!std::filesystem::exists(path, ec) && !ec) return path;
  }
  return std::string();
}
