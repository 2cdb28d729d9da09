#pragma once
// Enumerations of a map marker.
// `Menu_MeshStageNum` derives from this holder, so the enumerations read as `Menu_MeshStageNum::NAME`.
#include "core/EnumNames.hpp"

struct Menu_MeshStageNumEnums {
    KESTRUNE_ENUM(TYPE, Stage, Cutscene)
    KESTRUNE_ENUM(STATE, Select, None, Lock, Cutscene)
};
