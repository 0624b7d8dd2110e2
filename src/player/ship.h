// The ship's rules that other parts of the game share.
#pragma once

// The HP a fresh ship gets, and the most HP items can give: SHIP_HP_NORMAL or SHIP_HP_HARD by
// the difficulty chosen.
int player_hp_max();
