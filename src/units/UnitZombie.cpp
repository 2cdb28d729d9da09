#include "units/UnitZombie.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"

void UnitZombie::OnEnable() {
    UnitBase::OnEnable();
    // Units join the manager there is; enabling one never makes a manager.
    Manager* manager = Manager::Find();
    if (!manager) return;
    SetUnitPos(transform()->position());
    manager->AddZombie(this);
}

void UnitZombie::OnDisable() {
    // Also runs while a scene unloads or the game quits: never bring a manager back to life.
    if (Manager* manager = Manager::Find()) manager->DelZombie(this);
}

void UnitZombie::Describe(rt::TypeDescription<UnitZombie>& t) { t.Base<UnitBase>(); }
