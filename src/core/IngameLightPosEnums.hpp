#pragma once
// Enumerations of a light anchor.
// `IngameLightPos` derives from this holder, so the enumerations read as `IngameLightPos::NAME`.
#include "core/EnumNames.hpp"

struct IngameLightPosEnums {
    // Height preset; None adds nothing and is never an index.
    KESTRUNE_ENUM(TYPE, Light_0 = 0, Light_1 = 1, Light_2 = 2, Light_3 = 3, Light_4 = 4,
                  Light_5 = 5, Light_6 = 6, None = 100)
};
