// The board beside the play field: HP, power, graze, bombs and spare ships.
#pragma once

// "HP:", "Power:" with its three image digits, and the graze count against its goal.
void draw_hud_text();
// The sliding HP bar in its frame, the bomb icons and the spare-ship icons.
void draw_hud_gauges();
