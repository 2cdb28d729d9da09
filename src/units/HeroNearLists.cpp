/*
 * Sorts the enemies on a unit's storey into left and right lists and answers queries by side, rank
 * and range. Update copies the roster into a check list, and Split filters that list and deals it
 * out to the two sides. The queries read the lists as the last Update left them, so it has to run
 * first in a frame. Distances are measured from x_, the unit's position at that Update.
 */
#include "units/HeroNearLists.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "platform/scene/GameObject.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitZombie.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace {

using DIR = EnumList::DIR;

// Splits the units on the storey into the left and right lists, each nearest first.
template <class T>
void Split(std::vector<rt::Ref<T>>& all, float x, int floor, std::vector<rt::Ref<T>>& left,
           std::vector<rt::Ref<T>>& right) {
    left.clear();
    right.clear();
    std::erase_if(all, [floor](const rt::Ref<T>& u) {
        return !u || !u->gameObject()->activeInHierarchy() || Info::GetFloorNum(u->UnitPos.y) != floor;
    });
    // An enemy at exactly x counts as right: seen from 3, enemies at 1, 3 and 4.5 give left {1}
    // and right {3, 4.5}.
    for (const rt::Ref<T>& u : all) (u->UnitPos.x - x < 0.0f ? left : right).push_back(u);
    const auto nearer = [x](const rt::Ref<T>& a, const rt::Ref<T>& b) {
        return std::abs(a->UnitPos.x - x) < std::abs(b->UnitPos.x - x);
    };
    // The stable sort keeps equally distant enemies in roster order, so the choice of target does
    // not flip between them.
    std::stable_sort(left.begin(), left.end(), nearer);
    std::stable_sort(right.begin(), right.end(), nearer);
}

template <class T>
T* Near(const std::vector<rt::Ref<T>>& list, float x, float range, int n, const char* name) {
    if (n < 0 || n >= static_cast<int>(list.size())) return nullptr;
    T* unit = list[static_cast<std::size_t>(n)].get();
    // The reference can have emptied since Update, so it is tested again before use.
    if (!unit) {
        spdlog::warn("{} Null", name);
        return nullptr;
    }
    // The enemy's current position is used here, and one at exactly range is refused.
    return std::abs(unit->UnitPos.x - x) < range ? unit : nullptr;
}

}  // namespace

void HeroNearLists::Update(const UnitBase& unit, bool withNpcs) {
    x_ = unit.UnitPos.x;
    const UnitRoster& roster = Manager::Instance()->Units();
    ZombieNearCheckList.clear();
    for (int i = 0; i < roster.GetZombieCount(); ++i) ZombieNearCheckList.emplace_back(roster.GetZombie(i));
    Split(ZombieNearCheckList, x_, Info::GetFloorNum(unit.UnitPos.y), ZombieLNearList, ZombieRNearList);
    // Without gunmen their lists stay as they were; they are not emptied.
    if (!withNpcs) return;
    NpcEnemyNearCheckList.clear();
    for (int i = 0; i < roster.GetNpcCount(EnumList::NPCTYPE::Enemy); ++i)
        NpcEnemyNearCheckList.emplace_back(roster.GetNpc(EnumList::NPCTYPE::Enemy, i));
    Split(NpcEnemyNearCheckList, x_, Info::GetFloorNum(unit.UnitPos.y), NpcEnemyLNearList, NpcEnemyRNearList);
}

UnitZombie* HeroNearLists::GetNearZombie(DIR dir, float range, int n) const {
    return dir == DIR::Left ? Near(ZombieLNearList, x_, range, n, "ZombieLNearList")
                            : Near(ZombieRNearList, x_, range, n, "ZombieRNearList");
}

int HeroNearLists::GetNearZombieCount(DIR dir) const {
    // Counts the whole side whatever the range, so GetNearZombie can still return null for an
    // index below this count.
    return static_cast<int>((dir == DIR::Left ? ZombieLNearList : ZombieRNearList).size());
}

UnitNpc* HeroNearLists::GetNearNpcEnergy(DIR dir, float range, int n) const {
    return dir == DIR::Left ? Near(NpcEnemyLNearList, x_, range, n, "NpcEnemyLNearList")
                            : Near(NpcEnemyRNearList, x_, range, n, "NpcEnemyRNearList");
}

int HeroNearLists::GetNearNpcEnergyCount(DIR dir) const {
    return static_cast<int>((dir == DIR::Left ? NpcEnemyLNearList : NpcEnemyRNearList).size());
}

std::vector<UnitZombie*> HeroNearLists::Zombies() const {
    std::vector<UnitZombie*> all;
    for (const auto* list : {&ZombieLNearList, &ZombieRNearList})
        for (const rt::Ref<UnitZombie>& z : *list)
            if (z) all.push_back(z.get());
    return all;
}
