#pragma once
// Enumerations of a damaging trigger.
// `Trigger_Damage` derives from this holder, so the enumerations read as `Trigger_Damage::NAME`.
#include "core/EnumNames.hpp"

struct Trigger_DamageEnums {
    KESTRUNE_ENUM(TYPE, Electric)
};
