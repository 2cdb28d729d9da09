#pragma once
// Enumerations of the upgrade-screen dummy.
// `up_Dummy` derives from this holder, so the enumerations read as `up_Dummy::NAME`.
#include "core/EnumNames.hpp"

struct up_DummyEnums {
    KESTRUNE_ENUM(POSELIST, Idle, Gun, Armor, Hammer, Item)
};
