#pragma once
// Enumerations of the layout aid.
// `TransformArray` derives from this holder, so the enumerations read as `TransformArray::NAME`.
#include "core/EnumNames.hpp"

struct TransformArrayEnums {
    // Arrange the object itself or its children.
    KESTRUNE_ENUM(TYPE, My, Child)
};
