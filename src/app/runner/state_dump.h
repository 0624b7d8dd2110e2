// One JSON line of game state per iteration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The track playing now, as the dump names it: "title", "stage", "boss", or nullptr.
const char* music_playing();

class PlayResults;
// Appends the dump object of the current state (no newline) to `out`; with `results`, the log of
// the play as they show it too.
void dump_state(std::string& out, int iter, const std::vector<int>& sounds, const char* music,
                const PlayResults* results = nullptr);
