#pragma once
// Platform tag of an interface object: one tagged Ios hides itself at its first frame.
#include "core/EnumNames.hpp"

KESTRUNE_FREE_ENUM(UsePlatform, Android, Ios)
