/*
 * Makes names from a local time, probes the disk for one not yet taken, and splits such a name
 * back into stamp and number.
 */
#include "platform/stamped_names.h"

#include <ctime>
#include <filesystem>

std::string local_time_stamp(int64_t seconds) {
  const time_t when = static_cast<time_t>(seconds);
  struct tm local;
  char stamp[32];
  // Eight digits, a dash and six digits make 15 characters; a five-digit year would make 16 and
  // gives the empty string.
  if (localtime_r(&when, &local) == nullptr ||
      strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local) != LOCAL_TIME_STAMP_LENGTH)
    return std::string();
  return stamp;
}

bool read_stamped_name(const std::string& name, std::string& stamp, int& number) {
  const auto digits = [&name](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
      if (name[i] < '0' || name[i] > '9') return false;
    return to > from;
  };
  constexpr size_t DATE_DASH = 8;
  const size_t length = LOCAL_TIME_STAMP_LENGTH;
  if (name.size() < length || !digits(0, DATE_DASH) || name[DATE_DASH] != '-' ||
      !digits(DATE_DASH + 1, length))
    return false;
  int n = 1;
  if (name.size() > length) {
    // Never more than a few digits: free_stamped_path tries a few hundred names at most.
    constexpr size_t NUMBER_DIGITS_MAX = 6;
    // If the name ends at this dash, name[length + 1] is the string's closing NUL, and digits()
    // then refuses the empty range.
    if (name[length] != '-' || name[length + 1] == '0' ||
        name.size() - length - 1 > NUMBER_DIGITS_MAX || !digits(length + 1, name.size()))
      return false;
    n = std::stoi(name.substr(length + 1));
    // Number 1 is written as the plain stamp, so "-1" is no valid ending.
    if (n < 2) return false;
  }
  stamp = name.substr(0, length);
  number = n;
  return true;
}

std::string free_stamped_path(const std::string& dir, const std::string& prefix,
                              const std::string& stamp, const std::string& suffix, int tries) {
  const std::string base = dir + "/" + prefix + stamp;
  std::error_code ec;
  for (int n = 1; n <= tries; ++n) {
    const std::string path = base + (n == 1 ? std::string() : "-" + std::to_string(n)) + suffix;
    // A check that fails counts as taken, so a path is returned only when its absence was
    // confirmed.
    if (!std::filesystem::exists(path, ec) && !ec) return path;
  }
  return std::string();
}
