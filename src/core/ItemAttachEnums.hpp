#pragma once
// Enumerations of a weapon attachment set.
// `ItemAttach` derives from this holder, so the enumerations read as `ItemAttach::NAME`.
#include "core/EnumNames.hpp"

struct ItemAttachEnums {
    // The playing hero's set, or the upgrade-screen dummy's.
    KESTRUNE_ENUM(TYPE, Chr, Dummy)
};
