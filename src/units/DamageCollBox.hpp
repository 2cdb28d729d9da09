#pragma once
// The damage box of a blast: a set time after it is armed it hurts, once, what it covers: the
// zombies, or the hero and the NPCs. Left far behind the hero it goes away instead.
#include "units/TimedCollBox.hpp"

#include <array>

class DamageCollBox : public TimedCollBox {
public:
    static void Describe(rt::TypeDescription<DamageCollBox>& t);

    EnumList::UNITTYPE TargetType = EnumList::UNITTYPE::Player;  // Zombie: kills zombies; else hurts people
    bool bHit = false;                                             // hit already since armed
    std::array<int, 2> Power{0, 0};                                // damage range, both ends included

    // Armed: hits `hitTime` seconds from now for a damage in [powerMin, powerMax].
    void Set(float hitTime, int powerMin, int powerMax);
    void Set(EnumList::DIR dir, float speed, float hitTime, int powerMin, int powerMax);
    // Armed afresh with the damage it had.
    void OnDeathCollBox(float time);
    float GetDist(float x) const;

protected:
    void Update() override;

private:
    void Hit();
    void HurtPeople();
    int RollPower() const;
};
