#pragma once
// Enumerations of the show player.
// `ShowPlay` derives from this holder, so its enumeration reads as `ShowPlay::ANITYPE`.
#include "core/EnumNames.hpp"

struct ShowPlayEnums {
    KESTRUNE_ENUM(ANITYPE, Legacy, Humanoid)
};

// Progress of one show step; it stands on its own, outside any class.
KESTRUNE_FREE_ENUM(SHOWPLAY_STATE, Stand, Start, End)
