#include "units/ItemBlast.hpp"

#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "platform/time/Random.hpp"
#include "units/UnitZombie.hpp"
#include "world/PoolManager.hpp"

#include <cmath>

void ItemBlast::Explode(const glm::vec3& at, int floorNum, int blockNum, float reach, int powerMin, int powerMax,
                        const std::string& fx) {
    HurtZombies(at, floorNum, blockNum, reach, powerMin, powerMax);
    PoolManager::Instance()->Show_ObjectPool(fx, at);
    Manager::Instance()->OnCameraShake(EnumList::CAMERASHAKE::verystrong, true);
}

void ItemBlast::HurtZombies(const glm::vec3& at, int floorNum, int blockNum, float reach, int powerMin, int powerMax) {
    UnitRoster& units = Manager::Instance()->Units();
    // From the back: a zombie the blast kills leaves the list and those before it keep their
    // places (a death callback may take more away).
    for (int i = units.GetZombieCount() - 1; i >= 0; --i) {
        if (i >= units.GetZombieCount()) continue;
        UnitZombie* zombie = units.GetZombie(i);
        if (!zombie || zombie->FloorNum != floorNum || zombie->BlockNum != blockNum) continue;
        // Reach counts both ways: a zombie far to the left is as far as one far to the right.
        if (std::abs(zombie->GetDist(at.x)) >= reach) continue;
        zombie->UnitBase::Damage(rt::Random::Range(powerMin, powerMax), kStopDelay);
    }
}
