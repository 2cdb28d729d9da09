#include "units/UnitZombie.hpp"

#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"

void UnitZombie::OnEnable() {
    UnitBase::OnEnable();
    // Units join the roster of the manager there is; enabling one never makes a manager.
    Manager* manager = Manager::Find();
    if (!manager) return;
    SetUnitPos(transform()->position());
    manager->Units().AddZombie(this);
}

void UnitZombie::OnDisable() {
    // Also runs while a scene unloads or the game quits: never bring a manager back to life.
    if (Manager* manager = Manager::Find()) manager->Units().DelZombie(this);
}

void UnitZombie::Describe(rt::TypeDescription<UnitZombie>& t) { t.Base<UnitBase>(); }
