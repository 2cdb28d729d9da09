#pragma once
// Enumerations of a menu slide.
// `Menu_TweenPos` derives from this holder, so the enumerations read as `Menu_TweenPos::NAME`.
#include "core/EnumNames.hpp"

struct Menu_TweenPosEnums {
    KESTRUNE_ENUM(TWEENDIR, Start, End)
};
