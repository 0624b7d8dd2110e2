// The titles of the stage and boss music, as the overlays show them.
#pragma once

constexpr const char STAGE_TRACK_TITLE[] = "♪:Lanterns over the Salt Flats";
constexpr const char BOSS_TRACK_TITLE[] = "♪:Iron Heron Takes Wing";
