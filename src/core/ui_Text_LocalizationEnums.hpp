#pragma once
// Enumerations of a localized label.
// `ui_Text_Localization` derives from this holder, so the enumerations read as `ui_Text_Localization::NAME`.
#include "core/EnumNames.hpp"

struct ui_Text_LocalizationEnums {
    // How the label gets its text.
    KESTRUNE_ENUM(TYPE, LoadText, ChangeText)
};
