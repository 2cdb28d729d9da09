#pragma once
// Enumerations of the preference keys.
// `csKey` derives from this holder, so the enumerations read as `csKey::NAME`.
#include "core/EnumNames.hpp"

struct csKeyEnums {
    // Index of an ad clock in the preference "PP_VIDEO".
    KESTRUNE_ENUM(VIDETIMELIST, MoneyMul, StartReset)
};
