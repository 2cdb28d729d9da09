#pragma once
// Enumerations of a flying pickup icon.
// `MoveMoney` derives from this holder, so the enumerations read as `MoveMoney::NAME`.
#include "core/EnumNames.hpp"

struct MoveMoneyEnums {
    // What the icon carries.
    KESTRUNE_ENUM(TYPE, Money, Cash, Bullet)
};
