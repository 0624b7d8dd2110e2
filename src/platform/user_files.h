// Files a player keeps: where they live and how they are written and read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// ${XDG_DATA_HOME:-~/.local/share}/zentarok, without a trailing slash. A relative XDG_DATA_HOME
// is ignored, as the desktop conventions ask. Empty when neither it nor HOME is set.
std::string user_data_dir();

// Creates `path` and every missing folder above it; true when it exists as a folder afterwards.
bool make_directories(const std::string& path);

// Replaces the file at `path` only by a complete new one: the bytes go to a temporary file beside
// it, made durable, then renamed over it. A crash or a full disk leaves the old file or the new,
// never a mix; on failure the temporary file is removed and the old file is untouched.
bool write_file_atomically(const std::string& path, const void* bytes, size_t size);

enum class FileRead { READ, UNREADABLE, TOO_LARGE };
// Reads the whole file at `path` into `bytes` (pipes too). A file of more than `max_size` bytes is
// refused without reading it whole: at once when its size is known beforehand.
FileRead read_whole_file(const std::string& path, size_t max_size,
                         std::vector<unsigned char>& bytes);
