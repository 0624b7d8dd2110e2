// The music-title overlays that rise into the play field.
#pragma once

void stage_track_title();
void boss_track_title();

// Screen y of a title on its frame value v, or TRACK_TITLE_HIDDEN when it is not shown.
constexpr int TRACK_TITLE_HIDDEN = -1;
int track_title_y(int v);
