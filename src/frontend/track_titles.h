// The music-title overlays that rise into the play field.
#pragma once

void stage_track_title();
void boss_track_title();
