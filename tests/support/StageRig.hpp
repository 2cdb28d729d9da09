#pragma once
// A small stage for unit and world tests: the engine, the game's types and content, a manager,
// and only what a test asks for (the loading scene's hero, stage camera or in-stage interface, a
// stage's zombie or the whole stage, boxes of level geometry), stepped frame by frame. It stands
// in for the whole game from its loading screen, which costs a second a test; flows through the
// loading screen and the map stay with GameFixture.
#include "core/EnumList.hpp"
#include "core/Manager.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/time/Engine.hpp"

#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include <functional>
#include <string>

namespace rt {
class GameObject;
}
class UnitPlayer;
class UnitZombie;
class ZS_Camera;

class StageRig : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    StageRig();

    // The loading scene's hero, the one the manager plays.
    UnitPlayer* AddHero();
    // A zombie of the first stage's first kind (Zombie_000) where its point stands, known to the
    // manager.
    UnitZombie* AddZombie(const std::string& name = "Zombie_0");
    // The loading scene's stage camera rig, on and the manager's.
    ZS_Camera* AddStageCamera();
    // The in-stage interface with its control buttons and the camera that shows it; the pause
    // window its pause button opens comes along, closed.
    void AddHud();
    // Play begins the way a stage's start point begins it, the hero at `at`; returns once the
    // hero takes orders.
    void Play(const glm::vec3& at);
    // A stage as authored around what is there; returns once its start point has begun play.
    void EnterStage(const std::string& scene);
    // A scene file of tests/fixtures built below an inactive holder, so that its objects wake
    // together when the holder is switched on (at once, when `active`); returns the holder.
    rt::GameObject* BuildFixture(const std::string& file, bool active = true);

    // A box of level geometry on "BG": x and y of its lower left corner, its width and height.
    rt::GameObject* Box(const std::string& tag, float left, float bottom, float width, float height);

    void Frames(int n, const std::function<void()>& each = {});
    // Steps until `done`, at most `seconds`; false when it never held.
    bool Until(const std::function<bool()>& done, double seconds = 3.0, const std::function<void()>& each = {});

    TempDataFolder data;  // before the engine: its objects save while they go
    rt::Engine engine;
    rt::TypeRegistry registry;
    rt::ContentLibrary library{registry};
    Manager* manager = nullptr;
};
