/*
 * Registers both gradient colour lists under their field names for the content system.
 */
#include "core/info_StageColor.hpp"

#include "platform/content/TypeDescription.hpp"

void info_StageColor::Describe(rt::TypeDescription<info_StageColor>& t) {
    t.Field("Color_Up", &info_StageColor::Color_Up).Field("Color_Down", &info_StageColor::Color_Down);
}
