#include "units/UnitZombie.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"

void UnitZombie::OnEnable() {
    SetUnitPos(transform()->position());
    Manager::Instance()->AddZombie(this);
}

void UnitZombie::OnDisable() {
    // Also runs while a scene unloads or the game quits: never bring a manager back to life.
    if (Manager* manager = Manager::Find()) manager->DelZombie(this);
}

void UnitZombie::Describe(rt::TypeDescription<UnitZombie>& t) { t.Base<UnitBase>(); }
