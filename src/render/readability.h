// The player's readability choices (Options > Display) as the play frame applies them. They only
// change what is drawn: the record is read, never written, so play and replays stay the same.
#pragma once

#include "record/player_state.h"

// The screen shake as drawn: play's offsets, softened when the player asked for less flashing
// (play still draws its random offsets, so the random numbers stay the same).
int shake_shown_x();
int shake_shown_y();

// How opaque an effect is drawn: the bomb's flash is fainter when the player asked for less
// flashing; everything else as play set it.
int effect_alpha_shown(const Effect& e);

// The ship's hit marks: shown while moving slowly, or always when the player asked or is
// studying a replay.
bool hit_marks_shown();
// Set while a replay is studied: its hitbox is drawn in every frame.
inline bool study_shows_hit_marks = false;

// Darkens the field's background by the player's chosen share; nothing when none.
void dim_field_background();

// Whether every bullet gets a dark rim drawn under it.
bool bullets_outlined();
