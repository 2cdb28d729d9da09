/*
 * Maps the names Lv0 to Lv3 in the content description to their flag columns.
 */
#include "core/StageLevel.hpp"

#include "platform/content/TypeDescription.hpp"

void StageLevel::Describe(rt::TypeDescription<StageLevel>& t) {
    t.Field("Lv0", &StageLevel::Lv0).Field("Lv1", &StageLevel::Lv1).Field("Lv2", &StageLevel::Lv2).Field("Lv3", &StageLevel::Lv3);
}
