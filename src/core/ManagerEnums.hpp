#pragma once
// Enumerations of the game manager.
// `Manager` derives from this holder, so the enumerations read as `Manager::NAME`.
#include "core/EnumNames.hpp"

struct ManagerEnums {
    // Index into the manager's screen anchor points.
    KESTRUNE_ENUM(POSLIST, btn_Item)
};
