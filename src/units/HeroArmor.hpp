#pragma once
// The hero's armor: its hit points and armor value as a stage begins, and the upkeep of the
// armors that heal him or reload his guns every so often.
#include "core/EnumList.hpp"
#include "core/InGameInfo.hpp"

class UnitPlayer;

class HeroArmor {
public:
    using StatArray = InGameInfo::StatArray;

    explicit HeroArmor(UnitPlayer& unit) : unit_(unit) {}

    EnumList::ARMORTYPE ArmorType = EnumList::ARMORTYPE::Base;
    int AutoHeal = 100;               // hit points per automatic heal
    float AutoGunReloadValue = 0.0f;  // share of capacity per automatic reload
    float AutoHealTime = 0.0f, AutoGunReloadTime = 0.0f;

    // stat: hit points, armor value, element power.
    void SetArmorStat(int armorNum, const StatArray& stat);
    // One frame of the healing or reloading armor.
    void Upkeep(float dt);

private:
    UnitPlayer& unit_;
};
