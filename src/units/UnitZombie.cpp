#include "units/UnitZombie.hpp"

#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include <utility>

void UnitZombie::OnEnable() {
    UnitBase::OnEnable();
    // Units join the roster of the manager there is; enabling one never makes a manager.
    Manager* manager = Manager::Find();
    if (!manager) return;
    SetUnitPos(transform()->position());
    manager->Units().AddZombie(this);
}

void UnitZombie::OnDisable() {
    // Put away without dying: the star it carried goes with it, nobody is told of a death.
    Event_Death.clear();
    bNamed = false;
    if (go_Star) rt::Destroy(go_Star.get());
    go_Star.reset();
    // Also runs while a scene unloads or the game quits: never bring a manager back to life.
    if (Manager* manager = Manager::Find()) manager->Units().DelZombie(this);
}

void UnitZombie::Death() {
    // A callback may add another; those wait for no second death.
    const std::vector<Delegate_Void> callbacks = std::exchange(Event_Death, {});
    for (const Delegate_Void& callback : callbacks)
        if (callback) callback();
    gameObject()->SetActive(false);
    UnitBase::Death();
}

void UnitZombie::DamageKill() {
    if (!isLife()) return;
    UnitBase::Damage(CurrentHp + 1, 0.0f);
    Death();
}

void UnitZombie::Describe(rt::TypeDescription<UnitZombie>& t) { t.Base<UnitBase>(); }
