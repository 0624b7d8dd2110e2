// Start-up defaults, the boot-time play initialisation and the play reset.
#pragma once

void set_defaults();
void init_play_data();
void play_reset();
