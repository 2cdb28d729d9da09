#pragma once
// A kill zone a scripted event switches on for a while: every frame until its time is up it
// kills the zombies inside, then switches itself off.
#include "units/TimedCollBox.hpp"

class DeathCollBox : public TimedCollBox {
public:
    static void Describe(rt::TypeDescription<DeathCollBox>& t);

protected:
    void Update() override;
};
