// The music-title overlays that rise into the play field.
#pragma once

// Play logic: marks the boss title shown once it has run its whole course, so later phases of
// the play leave it out. Runs every play frame, whether the frame is drawn or not.
void track_titles_step();
// Drawing only: each title where it stands this frame, if it is shown at all.
void draw_stage_track_title();
void draw_boss_track_title();

// Screen y of a title on its frame value v, or TRACK_TITLE_HIDDEN when it is not shown.
constexpr int TRACK_TITLE_HIDDEN = -1;
int track_title_y(int v);
