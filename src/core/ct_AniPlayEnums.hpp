#pragma once
// Enumerations of a cut-scene actor.
// `ct_AniPlay` derives from this holder, so the enumerations read as `ct_AniPlay::NAME`.
#include "core/EnumNames.hpp"

struct ct_AniPlayEnums {
    KESTRUNE_ENUM(ANITYPE, Legacy, Humanoid)
};
