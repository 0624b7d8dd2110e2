// Drawing of the play frame.
#pragma once

void draw_play_frame();
