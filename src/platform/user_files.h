// Files a player keeps: where they live and how they are written and read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// ${XDG_DATA_HOME:-~/.local/share}/zentarok, without a trailing slash. A relative XDG_DATA_HOME
// is ignored, as the desktop conventions ask. Empty when neither it nor HOME is set.
std::string user_data_dir();
// ${XDG_CONFIG_HOME:-~/.config}/zentarok, by the same rules.
std::string user_config_dir();

// Creates `path` and every missing folder above it; true when it exists as a folder afterwards.
// On failure `why` (when given) says what stood in the way, in a few words.
bool make_directories(const std::string& path, std::string* why = nullptr);

// Replaces the file at `path` only by a complete new one: the bytes go to a temporary file beside
// it, made durable, then renamed over it. A crash or a full disk leaves the old file or the new,
// never a mix; on failure the temporary file is removed, the old file is untouched and `why` (when
// given) says what failed, in a few words ("no space left on device").
bool write_file_atomically(const std::string& path, const void* bytes, size_t size,
                           std::string* why = nullptr);

// Makes every write_file_atomically from now on fail with `error_number` after writing part of
// its bytes, as a full or failing disk does; 0 ends that. For tests of what a failed save leaves.
void fail_file_writes_with(int error_number);

// While a replay is watched or checked, nothing of the player's may change: no settings, replays,
// screenshots or records are written. The game's own saves go through write_player_file, which
// then writes nothing and reports success, so the game goes on as if it had saved.
void keep_player_files_unchanged(bool keep);
bool player_files_kept_unchanged();

// A file the player keeps (settings, a replay, a screenshot, records): its folder is made when
// missing, then the file is written atomically; `why` as above.
bool write_player_file(const std::string& path, const void* bytes, size_t size,
                       std::string* why = nullptr);

// What a damaged file set aside is called: `path` + this, then `-2`, `-3`, ... when taken.
constexpr const char* DAMAGED_SUFFIX = ".damaged";
// Gives the file at `path` the first free name of path.damaged, path.damaged-2, ... (in `aside`),
// never replacing an earlier one; moved there, or with `keep_original` copied (a second name for
// it, so a save that follows replaces only the first). False with `why` when no name can be made.
bool set_file_aside(const std::string& path, bool keep_original, std::string& aside,
                    std::string* why = nullptr);

enum class FileRead { READ, UNREADABLE, TOO_LARGE, NOT_A_FILE, FOREIGN, SILENT_PIPE, NOT_REGULAR };
// How long reading a pipe may take in all before read_whole_file gives up on it.
constexpr int PIPE_SILENCE_LIMIT_MS = 10000;
// Reads the whole file at `path` into `bytes`. A file of more than `max_size` bytes is refused
// without reading it whole: at once when its size is known beforehand. Only regular files and
// pipes are read (NOT_A_FILE for a device, a socket or a folder); a pipe that has not delivered the
// whole file within `pipe_silence_ms` is given up (SILENT_PIPE), a named pipe without a writer and
// one whose writer sends a byte now and then included. When
// `prefix` is given, a file whose first bytes are not those is refused (FOREIGN) as soon as they
// are read.
FileRead read_whole_file(const std::string& path, size_t max_size,
                         std::vector<unsigned char>& bytes, const std::string& prefix = {},
                         int pipe_silence_ms = PIPE_SILENCE_LIMIT_MS);
// A file the player keeps, read as above but only when it is a regular file: anything else
// (NOT_REGULAR) is refused at once, a pipe included, so nothing waits at start.
FileRead read_player_file(const std::string& path, size_t max_size,
                          std::vector<unsigned char>& bytes);
// One sentence for a read that failed, as "it ...": "it is not a regular file or a pipe".
std::string file_read_failure(FileRead result);
