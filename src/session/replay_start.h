// A replay's first frame put in place, for the runner's check and for watching in the game alike:
// the one place that says which start states a replay may bring.
#pragma once

#include <string>

struct Replay;

// Puts the replay's first frame in place: its game record, settings (volumes applied), god mode
// and practice. False with one sentence when the record is not a start the game makes (a damaged
// or doctored file), naming the field where a rule is broken. A play of the whole game starts at
// the first frame of the stage; a practice anywhere inside its part, before the part is over.
bool place_replay_start(const Replay& replay, std::string& error);
