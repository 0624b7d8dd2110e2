// Names of files saved at a moment (replays, screenshots): the local date and time, and a number
// when that second's name is taken already.
#pragma once

#include <cstdint>
#include <string>

// YYYYMMDD-HHMMSS of `seconds` since the epoch in local time, or "" when it cannot be told.
std::string local_time_stamp(int64_t seconds);
constexpr size_t LOCAL_TIME_STAMP_LENGTH = 15;

// The first of dir/PREFIXSTAMP.SUFFIX, dir/PREFIXSTAMP-2.SUFFIX, ... that does not exist yet
// (`prefix` may be empty; `suffix` includes its dot), or "" when none of the first `tries` is free.
std::string free_stamped_path(const std::string& dir, const std::string& prefix,
                              const std::string& stamp, const std::string& suffix, int tries);

// A name free_stamped_path gives, without its folder, prefix and suffix ("20261213-174503-2"):
// its stamp and its number among the names of that second (1 for the plain stamp, then 2, 3,
// ...). False for any other name.
bool read_stamped_name(const std::string& name, std::string& stamp, int& number);
