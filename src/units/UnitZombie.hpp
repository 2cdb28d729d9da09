#pragma once
// A zombie of the stage, as far as the manager's registry knows it: it joins the registry when
// enabled (if there is a manager) and leaves it when disabled.
#include "units/UnitBase.hpp"

class UnitZombie : public UnitBase {
public:
    static void Describe(rt::TypeDescription<UnitZombie>& t);

    UnitZombie() { Type = EnumList::UNITTYPE::Zombie; }

    float MoveSpeed = 1.0f;  // chase speed

protected:
    void OnEnable() override;
    void OnDisable() override;
};
