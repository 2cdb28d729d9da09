#include "core/UnitInfo.hpp"

#include "platform/content/TypeDescription.hpp"

void UnitInfo::Describe(rt::TypeDescription<UnitInfo>& t) {
    t.Field("Power", &UnitInfo::Power).Field("Hp", &UnitInfo::Hp).Field("RunSpeed", &UnitInfo::RunSpeed);
}
