#pragma once
// Enumerations of the pause window.
// `InGamePause` derives from this holder, so the enumerations read as `InGamePause::NAME`.
#include "core/EnumNames.hpp"

struct InGamePauseEnums {
    // Where the pause window opens from.
    KESTRUNE_ENUM(TYPE, Game, Menu)
};
