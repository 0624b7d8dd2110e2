// The game record at one moment, kept in a file: drawing benchmarks draw a real frame of play
// from it. Runs of zero bytes are squeezed out, so a frame with a thousand bullets stays small.
// A file made by a build whose record has another size is refused.
#pragma once

#include <string>

#include "record/game.h"

bool write_state_file(const std::string& path, const Game& game);

// False (and `game` untouched) when the file is missing, damaged or of another record size.
bool read_state_file(const std::string& path, Game& game);
