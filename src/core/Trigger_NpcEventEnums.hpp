#pragma once
// Enumerations of an NPC event trigger.
// `Trigger_NpcEvent` derives from this holder, so the enumerations read as `Trigger_NpcEvent::NAME`.
#include "core/EnumNames.hpp"

struct Trigger_NpcEventEnums {
    // What starts the trigger.
    KESTRUNE_ENUM(TYPE, Start, Coll)
};
