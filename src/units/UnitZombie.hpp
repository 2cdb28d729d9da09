#pragma once
// A zombie of the stage, as far as the manager's registry knows it: it joins the registry when
// enabled (if there is a manager) and leaves it when disabled. It can carry a stage star: named
// while it does, it gives the star up when it dies.
#include "platform/scene/Ref.hpp"
#include "units/UnitBase.hpp"
#include "world/StarCarrier.hpp"

#include <vector>

namespace rt {
class GameObject;
}

class UnitZombie : public UnitBase, public StarCarrier {
public:
    static void Describe(rt::TypeDescription<UnitZombie>& t);

    UnitZombie() { Type = EnumList::UNITTYPE::Zombie; }

    float MoveSpeed = 1.0f;  // chase speed
    bool bNamed = false;     // carries a stage star
    std::vector<Delegate_Void> Event_Death;
    rt::Ref<rt::GameObject> go_Star;  // the star it carries, taken away with it

    void SetNamed() override { bNamed = true; }
    void Event_AddDeath(std::function<void()> callback) override { Event_Death.push_back(std::move(callback)); }
    int GetCurrentHp() const override { return CurrentHp; }
    void SetStar(rt::GameObject* star) override { go_Star = star; }

    // Tells the death callbacks once, then leaves the stage.
    void Death();
    // Dies at once, whatever its hit points.
    void DamageKill();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
