/*
 * Copies an armor's numbers into the unit and counts frame time toward the next heal or reload.
 * SetArmorStat picks the kind that Upkeep then serves, and a timer starts over once its bonus is
 * given.
 */
#include "units/HeroArmor.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/StageHud.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitPlayer.hpp"

void HeroArmor::SetArmorStat(int armorNum, const StatArray& stat) {
    unit_.Hp = unit_.CurrentHp = static_cast<int>(stat[0]);
    unit_.Def = static_cast<int>(stat[1]);
    AutoHeal = static_cast<int>(stat[2]);
    // The third number is read both as hit points and as a share of capacity; 0 becomes 0.1, a
    // tenth of the capacity.
    AutoGunReloadValue = stat[2] == 0.0f ? 0.1f : stat[2];
    ArmorType = static_cast<EnumList::ARMORTYPE>(armorNum);
    if (unit_.IsHero()) Manager::Instance()->Hud().Hp_Init(unit_.Hp);
}

void HeroArmor::Upkeep(float dt) {
    if (ArmorType == EnumList::ARMORTYPE::AutoHeal) {
        AutoHealTime += dt;
        if (AutoHealTime > Info::AutoHealTime) {
            AutoHealTime = 0.0f;
            unit_.Heal(AutoHeal, false);
        }
    }
    if (ArmorType == EnumList::ARMORTYPE::AutoReload) {
        AutoGunReloadTime += dt;
        if (AutoGunReloadTime > Info::ArmorGunLoadTime) {
            AutoGunReloadTime = 0.0f;
            unit_.Guns().FlyReload(unit_.Tm_StunPos ? unit_.Tm_StunPos->position() : unit_.ShownPos(), AutoGunReloadValue);
        }
    }
}
