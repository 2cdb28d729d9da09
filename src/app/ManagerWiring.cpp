/*
 * Stores a factory for the manager's parts; WireManager itself builds none of them.
 */
#include "app/ManagerWiring.hpp"

#include "core/ManagerParts.hpp"
#include "rewards/TimedHealthRecovery.hpp"
#include "units/HeroControls.hpp"
#include "units/StageUnitRoster.hpp"
#include "world/PoolManagerRelay.hpp"
#include "world/StageCameraRelay.hpp"

void WireManager() {
    // Each call makes a fresh set for the manager it is given, and the returned ManagerParts owns
    // it through its unique pointers.
    ManagerParts::SetMaker([](Manager& manager) {
        ManagerParts parts;
        parts.units = std::make_unique<StageUnitRoster>(manager);
        parts.controls = std::make_unique<HeroControls>(manager);
        parts.camera = std::make_unique<StageCameraRelay>(manager);
        parts.health = std::make_unique<TimedHealthRecovery>();
        parts.pools = std::make_unique<PoolManagerRelay>(manager);
        return parts;
    });
}
