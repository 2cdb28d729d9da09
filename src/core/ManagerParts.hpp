#pragma once
// The manager's collaborators whose work reaches units, cameras, buttons, the time controller and
// the object pools. Core knows only their interfaces; the program hands the manager a maker for
// them at start-up (app/ManagerWiring).
#include <functional>
#include <memory>

class CameraRelay;
class HealthRecovery;
class Manager;
class ObjectPoolRelay;
class PlayControls;
class UnitRoster;

struct ManagerParts {
    std::unique_ptr<UnitRoster> units;
    std::unique_ptr<PlayControls> controls;
    std::unique_ptr<CameraRelay> camera;
    std::unique_ptr<HealthRecovery> health;
    std::unique_ptr<ObjectPoolRelay> pools;

    using Maker = std::function<ManagerParts(Manager&)>;
    // Every manager made after this call gets its parts from maker.
    static void SetMaker(Maker maker);
    static ManagerParts Make(Manager& manager);
};
