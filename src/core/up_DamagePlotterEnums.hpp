#pragma once
// Enumerations of an upgrade-screen damage readout.
// `up_DamagePlotter` derives from this holder, so the enumerations read as `up_DamagePlotter::NAME`.
#include "core/EnumNames.hpp"

struct up_DamagePlotterEnums {
    KESTRUNE_ENUM(IMGTYPE, Bullet, Heal)
};
