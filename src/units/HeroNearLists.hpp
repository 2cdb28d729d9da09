#pragma once
// The enemies near a unit, rebuilt every frame: the active zombies on its storey to its left and
// to its right, nearest first (at equal distance in the roster's order), and for the hero the
// enemy gunmen the same way. Every gun and hammer reads its targets here.
#include "core/EnumList.hpp"
#include "platform/scene/Ref.hpp"

#include <vector>

class UnitBase;
class UnitNpc;
class UnitZombie;

class HeroNearLists {
public:
    using DIR = EnumList::DIR;

    std::vector<rt::Ref<UnitZombie>> ZombieLNearList, ZombieRNearList, ZombieNearCheckList;
    std::vector<rt::Ref<UnitNpc>> NpcEnemyLNearList, NpcEnemyRNearList, NpcEnemyNearCheckList;

    // withNpcs: the enemy gunmen are listed too (the hero's lists; an NPC lists zombies only).
    void Update(const UnitBase& unit, bool withNpcs);
    // Entry n of the side's list when it is there and nearer than range, else null.
    UnitZombie* GetNearZombie(DIR dir, float range, int n) const;
    int GetNearZombieCount(DIR dir) const;
    UnitNpc* GetNearNpcEnergy(DIR dir, float range, int n) const;
    int GetNearNpcEnergyCount(DIR dir) const;
    // Both zombie lists, left first.
    std::vector<UnitZombie*> Zombies() const;

private:
    float x_ = 0.0f;  // where the unit stood when the lists were made
};
