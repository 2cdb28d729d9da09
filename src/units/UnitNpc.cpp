#include "units/UnitNpc.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"

void UnitNpc::OnEnable() {
    Manager* manager = Manager::Find();
    if (!manager) return;
    manager->AddNpc(Side(), this);
    SetUnitPos(transform()->position());
}

void UnitNpc::OnDisable() {
    if (Manager* manager = Manager::Find()) manager->DelNpc(Side(), this);
}

void UnitNpc::Describe(rt::TypeDescription<UnitNpc>& t) {
    t.Base<UnitPlayer>();
    t.Field("bEnemy", &UnitNpc::bEnemy);
}
