// How a run plays beyond its rules, set by the runner or by the replay being watched. Kept outside
// the game record (a replay stores it beside its start record) and cleared by start_fresh_program.
#pragma once

// The ship takes no damage at all (the runner's --god).
inline bool god_mode = false;
