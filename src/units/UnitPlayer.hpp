#pragma once
// The hero. For now it stands where the manager places it; its control, movement and combat
// come with the hero's own work.
#include "units/UnitBase.hpp"

class UnitPlayer : public UnitBase {
public:
    static void Describe(rt::TypeDescription<UnitPlayer>& t);

protected:
    void Update() override;
};
