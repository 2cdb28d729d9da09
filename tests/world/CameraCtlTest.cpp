// The camera areas and the camera shape keeper on a bare stage.
#include "world/CameraCtl.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "units/UnitPlayer.hpp"
#include "world/CameraSize.hpp"
#include "world/ZS_Camera.hpp"

#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CAMERACTL = EnumList::CAMERACTL;

// Checks that a camera area turns the hero's position into stop and attach flags on the camera,
// and that a separate component keeps the camera's aspect. The fixture registers a hero and a
// camera with the Manager, where the area can find them, and steps the engine once so that both
// are past their first frame. Each test then builds its areas, moves the hero by hand and steps
// again. The aspect test needs none of this and makes its own engine.
class CameraCtlTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = Manager::Instance();
        hero = rt::GameObject::Create("Hero")->AddComponent<UnitPlayer>();
        // The camera is under test, not the hero's own frame (he would fall, having no floor).
        hero->SetEnabled(false);
        manager->sc_Player = hero;
        camera = rt::GameObject::Create("ZS_Camera")->AddComponent<ZS_Camera>();
        manager->sc_Camera = camera;
        engine.Step(1.0 / 60.0);
    }
    // The flag is static and outlives the fixture, so a test that left it on would change the ones
    // after it.
    void TearDown() override { Info::AutoMove = false; }

    // An area 4 wide and 2 high, its box centred 1 above the object at x 10.
    CameraCtl* Area(CAMERACTL type) {
        auto* go = rt::GameObject::Create("CameraCtl");
        // Kept inactive while it is put together, so that the area first wakes with its box and
        // type already in place.
        go->SetActive(false);
        go->transform()->SetPosition({10, 0, 0});
        auto* box = go->AddComponent<rt::BoxCollider>();
        box->SetCenter({0, 1, 0});
        box->SetSize({4, 2, 1});
        auto* ctl = go->AddComponent<CameraCtl>();
        ctl->Type = type;
        go->SetActive(true);
        return ctl;
    }

    // Members are destroyed in reverse order, so the engine is gone before the data folder is.
    TempDataFolder data;
    rt::Engine engine;
    Manager* manager = nullptr;
    UnitPlayer* hero = nullptr;
    ZS_Camera* camera = nullptr;
};

TEST_F(CameraCtlTest, TheAreaIsTheBoxAroundTheObjectWithStrictEdges) {
    const CameraCtl* ctl = Area(CAMERACTL::Stop);
    // Centre (10, 1) less half the size, (2, 1), gives (8, 0); adding the half instead gives (12,
    // 2).
    EXPECT_EQ(ctl->StartPos, glm::vec2(8, 0));
    EXPECT_EQ(ctl->EndPos, glm::vec2(12, 2));
    EXPECT_TRUE(ctl->GetAreaEnter(10, 1));
    // One point in the middle of each side: a position exactly on the border counts as outside.
    for (const glm::vec2 edge : {glm::vec2(8, 1), glm::vec2(12, 1), glm::vec2(10, 0), glm::vec2(10, 2)})
        EXPECT_FALSE(ctl->GetAreaEnter(edge.x, edge.y)) << edge.x << ", " << edge.y;
}

TEST_F(CameraCtlTest, TheHeroInsideStopsOrReattachesTheCameraOnlyWhileTheStageRunsOnItsOwn) {
    struct Case {
        std::string name;
        CAMERACTL type;
        bool autoMove;
        glm::vec3 hero;
        bool stopped, attached;
    };
    const std::vector<Case> cases = {
        {"stop area, hero inside", CAMERACTL::Stop, true, {10, 0.5f, 0}, true, false},
        {"start area, hero inside", CAMERACTL::Start, true, {10, 0.5f, 0}, false, true},
        {"stop area, hero outside", CAMERACTL::Stop, true, {13, 0.5f, 0}, false, false},
        {"stop area, the game steering", CAMERACTL::Stop, false, {10, 0.5f, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The camera is shared by all cases, so flags raised by an earlier one have to be cleared
        // first.
        camera->bStop = camera->bAttach = false;
        Info::AutoMove = c.autoMove;
        auto* ctl = Area(c.type);
        hero->transform()->SetPosition(c.hero);
        engine.Step(1.0 / 60.0);
        EXPECT_EQ(camera->bStop, c.stopped);
        EXPECT_EQ(camera->bAttach, c.attached);
        // Destroyed at once, since an area left over would act on the camera in the next case too.
        rt::DestroyImmediate(ctl->gameObject());
    }
}

TEST(CameraSize, SetsTheCameraShapeWhileItDiffersFromTheAuthoredOne) {
    struct Case {
        float size, current, aspect;
    };
    // CurrentSize, not the camera's real aspect, is what Size is compared with. In the first case
    // they differ and the camera gets 4:3; in the second both are 2.0, so the camera keeps 16:9
    // although that is not 2.0.
    const std::vector<Case> cases = {{4.0f / 3.0f, 16.0f / 9.0f, 4.0f / 3.0f}, {2.0f, 2.0f, 16.0f / 9.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        rt::Engine engine;
        auto* go = rt::GameObject::Create("Camera");
        auto* cam = go->AddComponent<rt::Camera>();
        cam->fixedAspect = 16.0f / 9.0f;
        auto* size = go->AddComponent<CameraSize>();
        size->Size = c.size;
        size->CurrentSize = c.current;
        engine.Step(1.0 / 60.0);
        EXPECT_FLOAT_EQ(cam->fixedAspect, c.aspect);
    }
}

}  // namespace
