#pragma once
// Enumerations of the static game data.
// `Info` derives from this holder, so the enumerations read as `Info::NAME`.
#include "core/EnumNames.hpp"

struct InfoEnums {
    KESTRUNE_ENUM(COUNTRY, Etc, Korea, China)
};
