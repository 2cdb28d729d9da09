/*
 * Keeps a fixed group of pooled zombies spread evenly along a line. The constructor empties the
 * pools, then fills zombies_ from them; SendAgain later revives the inactive ones, using each
 * zombie's index in that list to find its place.
 */
#include "ZombieCrowd.hpp"

#include "core/EnumList.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitZombie.hpp"
#include "world/PoolManager.hpp"

#include <array>
#include <utility>

namespace {

// The zombie pools and their sizes as loading makes them: 180 in all.
constexpr std::array<std::pair<const char*, int>, 9> kZombiePools{{{"Zombie_000", 30}, {"Zombie_001", 50},
                                                                    {"Zombie_002", 30}, {"Zombie_003", 20},
                                                                    {"Zombie_004", 10}, {"Zombie_005", 10},
                                                                    {"Zombie_006", 10}, {"Zombie_007", 10},
                                                                    {"Zombie_008", 10}}};

}  // namespace

ZombieCrowd::ZombieCrowd(PoolManager& pools, std::size_t count, float centre, float around)
    : centre_(centre), around_(around) {
    for (const auto& [name, size] : kZombiePools)
        for (const auto& go : pools.PoolDic.at(name).PoolList) go->SetActive(false);
    // Pools are used up in table order: a count of 100 takes 30, 50 and 20 from the first three. A
    // null result is skipped and leaves no gap, as the spot follows from the zombies held so far.
    for (const auto& [name, size] : kZombiePools)
        for (int i = 0; i < size && zombies_.size() < count; ++i)
            if (rt::GameObject* go = pools.Show_ObjectPool_Go(name, Spot(zombies_.size(), count))) {
                zombies_.push_back(go->GetComponent<UnitZombie>());
                zombies_.back()->AttackType = EnumList::ZOMBIEATTACK::Hand;
            }
}

glm::vec3 ZombieCrowd::Spot(std::size_t i, std::size_t n) const {
    // With n = 5, centre 10 and around 4 the spots are 6, 8, 10, 12 and 14; a single zombie stands
    // at the centre, which also avoids dividing by zero.
    const float share = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
    return {centre_ - around_ + 2.0f * around_ * share, 0.0f, 0.0f};
}

void ZombieCrowd::SendAgain() const {
    for (std::size_t i = 0; i < zombies_.size(); ++i) {
        rt::GameObject* go = zombies_[i]->gameObject();
        if (go->activeSelf()) continue;
        // Moved while still inactive, so it does not come alive where it fell.
        go->transform()->SetPosition(Spot(i, zombies_.size()));
        go->SetActive(true);
    }
}
