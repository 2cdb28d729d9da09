#pragma once
// The engine and the real content, set up as the program sets them up (types registered, the
// manager's parts wired, scenes loaded from content), without the loading screen. A benchmark
// that saves puts its BenchDataFolder before it, so the objects save while they go.
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/time/Engine.hpp"

#include <functional>
#include <memory>

struct BenchGame {
    rt::Engine engine;
    rt::TypeRegistry registry;
    std::unique_ptr<rt::ContentLibrary> library;

    BenchGame();

    // Loads the loading scene, lets the map open and enters a stage as the player would, a
    // frame of `frame` seconds at a time; the reason when it did not get there, else null.
    // The caller keeps the controls and the interface alive around it, as the program does.
    const char* EnterStage(int stage, double frame);
    // The same way to the map, then its upgrade button; null once the upgrade screen stands.
    const char* EnterUpgradeScreen(double frame);
    // The loading scene until the map stands; null once it does.
    const char* OpenMap(double frame);

private:
    // Steps frames of `frame` seconds until `done`, for at most 20 s of them.
    bool StepUntil(const std::function<bool()>& done, double frame);
};
