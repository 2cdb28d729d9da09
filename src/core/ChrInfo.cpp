/*
 * Ties the field names used in content to the members of a character record.
 */
#include "core/ChrInfo.hpp"

#include "platform/content/TypeDescription.hpp"

void ChrInfo::Describe(rt::TypeDescription<ChrInfo>& t) {
    t.Field("Power", &ChrInfo::Power)
        .Field("Hp", &ChrInfo::Hp)
        .Field("RunSpeed", &ChrInfo::RunSpeed)
        .Field("go_fx_Damage", &ChrInfo::go_fx_Damage);
}
