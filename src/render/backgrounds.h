// The play field's backgrounds, clipped to the field and moved by the shake.
#pragma once

// The stage picture, scrolling down one pixel per frame.
void draw_stage_background();
// The still picture of the boss's spell phases.
void draw_spell_background();
