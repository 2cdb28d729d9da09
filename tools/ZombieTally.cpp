/*
 * Keeps the zombie counts in the stage's MapCombineCheck, a total and a list by kind. Objects are
 * sorted by name first, and then need the matching component to count. Clear has to run before the
 * first object is counted, as the counting only adds.
 */
#include "tools/ZombieTally.hpp"

#include "tools/StageTree.hpp"
#include "world/MapCombineCheck.hpp"
#include "world/ZombiePoint.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

void ZombieTally::Clear() {
    check_.ZombieCount = 0;
    // Zeroes the entries but keeps the list's length, which sets the kinds that can be counted.
    std::fill(check_.ZombieCountList.begin(), check_.ZombieCountList.end(), 0);
}

void ZombieTally::ZombieCount_Check(const rt::GameObject& object) {
    const std::string& name = object.name();
    if (StageTree::NameHas(object, "ZombiePoint")) {
        const ZombiePoint* point = object.GetComponent<ZombiePoint>();
        if (!point) {
            spdlog::error("{}: named as a zombie point but has no ZombiePoint; not counted", name);
            return;
        }
        const int kind = point->ZombieNum;
        if (kind >= 0 && kind < static_cast<int>(check_.ZombieCountList.size()))
            ++check_.ZombieCountList[static_cast<std::size_t>(kind)];
        else
            spdlog::error("{}: ZombieNum {} has no place in the count by kind", name, kind);
        // A kind outside the list is logged yet still counted in the total.
        ++check_.ZombieCount;
    } else if ((StageTree::NameHas(object, "LifeObj_Door01_Coll") || StageTree::NameHas(object, "LifeObj_Spawn_0")) &&
               stage_.Carries(object, "ZS_EventSpawn")) {
        // Spawners raise the total alone: points of kinds 0, 0 and 1 plus one spawner give 2 and 1
        // by kind, and a total of 8.
        check_.ZombieCount += kPerSpawner;
    }
}

void ZombieTally::ShowLog_ZombieCount() const {
    spdlog::info("ZombieTotalCount :  {}", check_.ZombieCount);
    for (std::size_t i = 0; i < check_.ZombieCountList.size(); ++i)
        spdlog::info("ZombieCount {} : {}", i, check_.ZombieCountList[i]);
}
