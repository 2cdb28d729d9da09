/*
 * Keeps one program-wide maker in a function-local static and calls it anew for each manager;
 * SetMaker has to run before Make, which throws std::logic_error while the maker is empty.
 */
#include "core/ManagerParts.hpp"

#include "core/CameraRelay.hpp"
#include "core/HealthRecovery.hpp"
#include "core/ObjectPoolRelay.hpp"
#include "core/PlayControls.hpp"
#include "core/UnitRoster.hpp"

#include <stdexcept>

namespace {

ManagerParts::Maker& InstalledMaker() {
    static ManagerParts::Maker maker;
    return maker;
}

}  // namespace

void ManagerParts::SetMaker(Maker maker) { InstalledMaker() = std::move(maker); }

ManagerParts ManagerParts::Make(Manager& manager) {
    if (!InstalledMaker()) throw std::logic_error("the manager was made before the program wired its parts");
    return InstalledMaker()(manager);
}
