#pragma once
// Enumerations of the bloom screen effect.
// `Kx_FastBloom` derives from this holder, so the enumerations read as `Kx_FastBloom::NAME`.
#include "core/EnumNames.hpp"

struct Kx_FastBloomEnums {
    KESTRUNE_ENUM(Resolution, Low, High)
};
