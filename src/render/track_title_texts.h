// The titles of the stage and boss music, as the overlays show them. Short, so they fit
// the field between their x (234 and 280) and its right edge.
#pragma once

#include "platform/text_catalogue.h"

constexpr const char STAGE_TRACK_TITLE[] = N_("♪:Violet Starwind");
constexpr const char BOSS_TRACK_TITLE[] = N_("♪:Eclipse Crown");
