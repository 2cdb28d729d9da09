// The stage camera on a bare stage: a manager, a hero and the camera rig, stepped frame by frame.
#include "world/ZS_Camera.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"
#include "units/UnitPlayer.hpp"

#include "support/DeveloperKeysOn.hpp"
#include "support/EnumPrint.hpp"
#include "support/ScriptedKeys.hpp"
#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using CAMERASHAKE = EnumList::CAMERASHAKE;

// Turns durations into frame counts: 0.3 s is 18 frames, 0.5 s is 30 and a one-second glide is 60.
constexpr double kFrame = 1.0 / 60.0;

// GoogleTest builds a new fixture for each test, so engine, hero and rig start afresh. SetUp does
// not switch play on: a test that needs it calls Play or SetGamePlayActive.
class ZS_CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = Manager::Instance();
        hero = rt::GameObject::Create("Hero")->AddComponent<UnitPlayer>();
        // The camera is under test, not the hero's own frame (he would fall, having no floor).
        hero->SetEnabled(false);
        manager->sc_Player = hero;
        camera = NewRig();
        // Relays act on sc_Camera while the expectations read `camera`, so a test that builds
        // another rig and goes through the manager has to set both.
        manager->sc_Camera = camera;
        Frames(1);
    }

    // The camera object with its shake child, as the loading scene builds it.
    static ZS_Camera* NewRig() {
        auto* rig = rt::GameObject::Create("ZS_Camera");
        auto* shake = rt::GameObject::Create("tm_ShakeCamera");
        shake->transform()->SetParent(rig->transform());
        auto* cam = rig->AddComponent<ZS_Camera>();
        cam->tm_ShakeCamera = shake->transform();
        return cam;
    }

    // Where the hero shows, and the floor he is counted on.
    void Stand(const glm::vec3& at) {
        hero->transform()->SetPosition(at);
        // With floors 1.5 apart, y = 1.0 is still floor 0 and y = 2.0 is floor 1. The camera
        // learns of a new floor through IngameCameraPosUpdate, not from this.
        hero->FloorNum = Info::GetFloorNum(at.y);
    }

    // A stage in play with the hero and the camera both at `at`.
    void Play(const glm::vec3& at) {
        Stand(at);
        camera->Init(at);
        manager->SetGamePlayActive(true);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }

    glm::vec3 CameraPos() const { return camera->transform()->position(); }
    glm::vec3 ShakeOffset() const { return camera->tm_ShakeCamera->localPosition(); }

    TempDataFolder data;  // before the engine: its objects save while they go
    rt::Engine engine;
    Manager* manager = nullptr;
    UnitPlayer* hero = nullptr;
    ZS_Camera* camera = nullptr;
};

// ---------------------------------------------------------------- shakes

TEST_F(ZS_CameraTest, ShakeFadesWithinItsAmplitudeOnRealTimeAndEndsExactlyAtRest) {
    struct Case {
        CAMERASHAKE power;
        float timeScale;
        float value, time;
    };
    // The time scales of 1, 0.1 and 0 leave the durations as they are: a shake counts real time,
    // so slow motion or stopped game time must not stretch it.
    const std::vector<Case> cases = {
        {CAMERASHAKE::weak, 1.0f, 0.02f, 0.3f},
        {CAMERASHAKE::middle, 0.0f, 0.03f, 0.3f},
        {CAMERASHAKE::strong, 0.1f, 0.1f, 0.3f},
        {CAMERASHAKE::verystrong, 1.0f, 0.3f, 0.5f},
        {CAMERASHAKE::verystrong, 0.0f, 0.3f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.power)) + " at time scale " + std::to_string(c.timeScale));
        rt::Time::SetTimeScale(c.timeScale);
        manager->OnCameraShake(c.power, true);
        EXPECT_FLOAT_EQ(camera->fCameraShakeValue, c.value);
        EXPECT_FLOAT_EQ(camera->fCameraShakeEndTime, c.time);
        // Rounded, not truncated: the quotient may land a hair off the whole number, and 17.999
        // would become 17.
        const int frames = static_cast<int>(std::lround(c.time / kFrame));
        float largest = 0.0f;
        for (int k = 1; k < frames; ++k) {
            Frames(1);
            ASSERT_TRUE(camera->bCameraShake) << "frame " << k;
            // The bound shrinks linearly to zero: nine frames into a 0.3 s shake the fade is 0.5,
            // so a weak shake of 0.02 may reach 0.01 at most. The small slack takes up float
            // rounding.
            const float fade = 1.0f - static_cast<float>(k * kFrame) / c.time;
            EXPECT_LE(glm::length(ShakeOffset()), c.value * fade + 1e-5f) << "frame " << k;
            largest = std::max(largest, glm::length(ShakeOffset()));
        }
        // Without this a camera that stood still would pass, since zero is within the bound on
        // each frame.
        EXPECT_GT(largest, 0.0f);
        // After the 17 frames of a 0.3 s shake these make 19, one past its end, so rounding in the
        // summed steps cannot leave it running.
        Frames(2);
        EXPECT_FALSE(camera->bCameraShake);
        EXPECT_EQ(ShakeOffset(), glm::vec3(0.0f));
        rt::Time::SetTimeScale(1.0f);
    }
}

TEST_F(ZS_CameraTest, ARunningShakeIsKeptUnlessTheRequestRestarts) {
    struct Case {
        std::string name;
        bool running;  // a very strong shake has been going for a few frames
        std::function<void(ZS_Camera&)> request;
        float value, time;
        bool restarted;  // the time left is the new duration
    };
    const std::vector<Case> cases = {
        {"weak over very strong", true, [](ZS_Camera& c) { c.OnCameraShake(CAMERASHAKE::weak, false); }, 0.3f, 0.5f, false},
        {"weak restarting", true, [](ZS_Camera& c) { c.OnCameraShake(CAMERASHAKE::weak, true); }, 0.02f, 0.3f, true},
        {"free form over it", true, [](ZS_Camera& c) { c.OnCameraShake(0.01f, 0.3f, false); }, 0.3f, 0.5f, false},
        {"free form restarting", true, [](ZS_Camera& c) { c.OnCameraShake(0.03f, 0.3f, true); }, 0.03f, 0.3f, true},
        {"only-if-idle form over it", true, [](ZS_Camera& c) { c.OnCameraShake(0.05f, 0.2f); }, 0.3f, 0.5f, false},
        {"only-if-idle form when idle", false, [](ZS_Camera& c) { c.OnCameraShake(0.05f, 0.2f); }, 0.05f, 0.2f, true},
        {"weak when idle", false, [](ZS_Camera& c) { c.OnCameraShake(CAMERASHAKE::weak, false); }, 0.02f, 0.3f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig, so that a shake from the case before cannot count as running. The manager
        // still points at the old one, which is why the requests go to the camera directly.
        camera = NewRig();
        Frames(1);
        if (c.running) {
            camera->OnCameraShake(CAMERASHAKE::verystrong, true);
            // Three frames use up 0.05 s and leave 0.45 of the 0.5, which is how the last check
            // tells a kept shake from a restarted one.
            Frames(3);
        }
        c.request(*camera);
        EXPECT_TRUE(camera->bCameraShake);
        EXPECT_FLOAT_EQ(camera->fCameraShakeValue, c.value);
        EXPECT_FLOAT_EQ(camera->fCameraShakeEndTime, c.time);
        if (c.restarted)
            EXPECT_FLOAT_EQ(camera->fCameraShakeCurrentTime, c.time);
        else
            EXPECT_LT(camera->fCameraShakeCurrentTime, c.time);
    }
}

// ---------------------------------------------------------------- following

TEST_F(ZS_CameraTest, FollowsTheHeroOnlyWhilePlayRuns) {
    camera->Init(glm::vec3(0.0f));
    Stand({5, 0, 0});
    // Set after Stand, which would put it back to 0 for y = 0; the request that follows must ask
    // for a floor other than the camera's own.
    hero->FloorNum = 1;
    manager->IngameCameraPosUpdate();
    Frames(3);
    EXPECT_EQ(CameraPos(), glm::vec3(0.0f));
    EXPECT_EQ(camera->MoveFloor, 0) << "a floor asked for outside play is not taken";

    manager->SetGamePlayActive(true);
    Frames(1);
    EXPECT_EQ(CameraPos().x, 5.0f);

    // A scripted show places the camera while play is off, and it stays there.
    manager->GameStop();
    manager->SetCameraPos({9, 1, 0});
    Stand({6, 0, 0});
    Frames(3);
    EXPECT_EQ(CameraPos(), glm::vec3(9, 1, 0));
}

TEST_F(ZS_CameraTest, AFloorChangeEasesTheBaseHeightOverAThirdOfASecond) {
    Play(glm::vec3(0.0f));
    Frames(1);
    Stand({0, Info::FloorHeight, 0});
    ASSERT_EQ(hero->FloorNum, 1);
    manager->IngameCameraPosUpdate();
    // The base runs from 0 to the floor's height over 20 frames; the smoothed hero closes a
    // tenth of his gap each frame, and the camera adds 30 % of that (below the floor here).
    for (int k = 1; k <= 40; ++k) {
        Frames(1);
        // Ten frames in, the base is 0.75 and the smoothed hero 1.5 * (1 - 0.9^10) = 0.977, so the
        // camera is at 0.75 - 0.523 * 0.3 = 0.593. For the first three frames the sum is below
        // zero (-0.33 on the first) and the ground limit holds the camera at 0.
        const float base = Info::FloorHeight * std::min(k / 20.0f, 1.0f);
        const float smooth = Info::FloorHeight * (1.0f - std::pow(0.9f, static_cast<float>(k)));
        const float expected = std::max(0.0f, base + (smooth - Info::FloorHeight) * 0.3f);
        EXPECT_NEAR(CameraPos().y, expected, 1e-4f) << "frame " << k;
        // Looked at one frame before the twentieth, where the move must still be on; rounding may
        // decide the twentieth itself.
        if (k == 19) {
            EXPECT_TRUE(camera->MoveY);
        }
    }
    EXPECT_FALSE(camera->MoveY);
    EXPECT_EQ(camera->FloorNum, 1);
}

TEST_F(ZS_CameraTest, TheCameraRisesByThirtyPercentOfTheHerosRiseAboveHisFloor) {
    struct Case {
        float floorY, heroY, settled;
    };
    // At rest the height is floor + 0.3 * (hero - floor), so the raised part gives 1.5 + 0.3 * 0.5
    // = 1.65.
    const std::vector<Case> cases = {
        {0.0f, 1.0f, 0.3f},   // a jump on the ground floor
        {1.5f, 2.0f, 1.65f},  // standing on a raised part of the first floor
        {1.5f, 1.5f, 1.5f},   // on the floor itself: no rise
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroY) + " over " + std::to_string(c.floorY));
        Play({0, c.floorY, 0});
        Stand({0, c.heroY, 0});
        Frames(1);
        // The smoothed height starts from the floor given to Init and closes a tenth of the gap in
        // one frame, so a rise of 1 shows as 0.03. Smoothing left over from the case before would
        // fail here.
        EXPECT_NEAR(CameraPos().y, c.floorY + (c.heroY - c.floorY) * 0.1f * 0.3f, 1e-5f) << "one frame in";
        Frames(200);
        EXPECT_NEAR(CameraPos().y, c.settled, 1e-4f);
    }
}

TEST_F(ZS_CameraTest, TheCameraNeverGoesBelowTheGround) {
    struct Case {
        std::string name;
        float heroY;
        bool floorUpdate;  // the hero's floor (below the ground) is handed on
    };
    const std::vector<Case> cases = {
        {"hero dropping into a pit", -1.0f, false},
        // The floor's base sinks to -1.5 while the hero stands 1 above it: -1.2 at rest.
        {"hero on the floor below the ground", -0.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Play(glm::vec3(0.0f));
        Stand({0, c.heroY, 0});
        // Without the update the base stays at 0, and 30 % of a drop of 1 would put the camera at
        // -0.3 if the ground did not stop it.
        if (c.floorUpdate) manager->IngameCameraPosUpdate();
        for (int k = 0; k < 60; ++k) {
            Frames(1);
            ASSERT_GE(CameraPos().y, 0.0f) << "frame " << k;
            // With the floor update the camera may rise first: on frame one the base is -0.075 and
            // the smoothed hero at -0.05 is 1.45 above his new floor, which gives 0.36. So that
            // case must be at 0 only at the end.
            if (!c.floorUpdate) {
                ASSERT_EQ(CameraPos().y, 0.0f) << "frame " << k;
            }
        }
        EXPECT_EQ(CameraPos().y, 0.0f);
    }
}

TEST_F(ZS_CameraTest, AStoppedCameraHoldsAndAnAttachGlidesBackOntoTheHeroWithinASecond) {
    Play(glm::vec3(0.0f));
    Frames(1);
    manager->CameraMoveStop();
    EXPECT_TRUE(manager->isCameraMoveStop());
    Stand({4, 0, 0});
    Frames(10);
    EXPECT_EQ(CameraPos().x, 0.0f);

    // The glide takes 60 frames to a hero 4 away, so 30 leave the camera near 2. The 31 after them
    // run one frame past the end, where x must match exactly.
    manager->CameraAttach();
    EXPECT_FALSE(manager->isCameraMoveStop());
    Frames(30);
    EXPECT_NEAR(CameraPos().x, 2.0f, 0.05f) << "half way after half the glide";
    Frames(31);
    EXPECT_FALSE(camera->bAttach);
    EXPECT_EQ(CameraPos().x, 4.0f);
    Stand({5, 0, 0});
    Frames(1);
    EXPECT_EQ(CameraPos().x, 5.0f);
}

TEST_F(ZS_CameraTest, AGlideBackMeetsAHeroOnTheMoveSmoothlyAndStaysOnHim) {
    Play(glm::vec3(0.0f));
    Frames(1);
    manager->CameraMoveStop();
    manager->SetCameraPos({-3, 0, 0});  // a scripted look elsewhere
    manager->CameraAttach();
    float x = 0.0f, gap = 3.0f, last = -3.0f;
    for (int i = 0; i < 61; ++i) {
        x += 2.0f * static_cast<float>(kFrame);  // he runs on meanwhile
        Stand({x, 0, 0});
        Frames(1);
        const float now = CameraPos().x;
        // He gains about 0.033 a frame, so the camera must move at least that far to keep the gap
        // from growing. About 5 units in 60 frames average 0.08, well under the 0.2 taken as a
        // jump.
        EXPECT_LE(x - now, gap + 1e-5f) << "frame " << i << ": never falls further behind";
        EXPECT_GE(now, last) << "frame " << i << ": no step back";
        EXPECT_LT(now - last, 0.2f) << "frame " << i << ": no jump";
        gap = x - now;
        last = now;
    }
    EXPECT_FALSE(camera->bAttach);
    EXPECT_EQ(CameraPos().x, x) << "on him when the glide is over";
}

TEST_F(ZS_CameraTest, ANewStageStartsWithoutTheLastStagesShake) {
    Play(glm::vec3(0.0f));
    manager->OnCameraShake(CAMERASHAKE::verystrong, true);
    Frames(3);
    ASSERT_GT(glm::length(ShakeOffset()), 0.0f);
    // Init has to clear the flag and the child's offset at once, before a frame runs; the frames
    // after it show that the shake does not resume.
    camera->Init({1, 0, 0});
    EXPECT_FALSE(camera->bCameraShake);
    EXPECT_EQ(ShakeOffset(), glm::vec3(0.0f));
    Frames(3);
    EXPECT_EQ(ShakeOffset(), glm::vec3(0.0f));
}

TEST_F(ZS_CameraTest, DeveloperKeyNineBringsTheHeroHomeAndTheCameraBackOntoHim) {
    Play({5, 0, 0});
    Frames(1);
    manager->CameraMoveStop();
    const DeveloperKeysOn developer;
    ScriptedKeys keys(engine, "0.1 tap 9\n");
    // Twelve frames are 0.2 s: enough to pass the scripted tap at 0.1, too few to finish the
    // one-second glide, so bAttach is still set.
    Frames(12);
    EXPECT_EQ(hero->UnitPos, glm::vec3(0.0f));
    EXPECT_TRUE(camera->bAttach);
    EXPECT_FALSE(camera->bStop);
    Stand(hero->UnitPos);  // he shows where he was put
    Frames(61);
    EXPECT_EQ(CameraPos(), glm::vec3(0.0f));
}

// Placed after the frame like a marker over a unit, and made before the camera.
class CameraWatcher : public rt::Behaviour {
public:
    float seenX = -1.0f;

protected:
    void LateUpdate() override { seenX = Manager::Find()->GetCamaraPosX(); }
};

TEST_F(ZS_CameraTest, AfterFrameWorkSeesTheCameraWhereItStandsThisFrame) {
    auto* watcher = rt::GameObject::Create("Marker")->AddComponent<CameraWatcher>();
    // SetUp's rig is older than the marker, so a new one is built after it: in plain order of
    // creation the marker would run first and read last frame's 0 instead of 2.
    camera = NewRig();
    manager->sc_Camera = camera;
    Play(glm::vec3(0.0f));
    Frames(1);
    Stand({2, 0, 0});
    Frames(1);
    EXPECT_EQ(watcher->seenX, 2.0f);
}

// ---------------------------------------------------------------- the manager's relays

TEST_F(ZS_CameraTest, RelaysReachTheStageCamera) {
    struct Case {
        std::string name;
        std::function<void(Manager&)> relay;
        std::function<void(const ZS_Camera&)> check;
    };
    // No frame runs between relay and check, so each effect must be immediate. The attach cases
    // differ in distance: from (3, 1, 0) a glide begins, while on the hero there is no gap to
    // close and the flag stays off.
    const std::vector<Case> cases = {
        {"attach away from the hero", [](Manager& m) { m.SetCameraPos({3, 1, 0}); m.CameraAttach(); },
         [](const ZS_Camera& c) { EXPECT_TRUE(c.bAttach); EXPECT_EQ(c.AttachSpeed, 1.0f); }},
        {"attach on the hero", [](Manager& m) { m.CameraAttach(); }, [](const ZS_Camera& c) { EXPECT_FALSE(c.bAttach); }},
        {"stop", [](Manager& m) { m.CameraMoveStop(); }, [](const ZS_Camera& c) { EXPECT_TRUE(c.bStop); }},
        {"place", [](Manager& m) { m.SetCameraPos({3, 1, 0}); EXPECT_EQ(m.GetCamaraPosX(), 3.0f); },
         [](const ZS_Camera& c) { EXPECT_EQ(c.transform()->position(), glm::vec3(3, 1, 0)); }},
        {"hero's floor", [](Manager& m) { m.sc_Player->FloorNum = 2; m.IngameCameraPosUpdate(); },
         [](const ZS_Camera& c) { EXPECT_EQ(c.MoveFloor, 2); EXPECT_EQ(c.MoveSpeed, 0.0f); }},
        {"shake by strength", [](Manager& m) { m.OnCameraShake(CAMERASHAKE::strong, false); },
         [](const ZS_Camera& c) { EXPECT_FLOAT_EQ(c.fCameraShakeValue, 0.1f); }},
        {"shake by value", [](Manager& m) { m.OnCameraShake(0.05f, 0.4f, false); },
         [](const ZS_Camera& c) { EXPECT_FLOAT_EQ(c.fCameraShakeValue, 0.05f); EXPECT_FLOAT_EQ(c.fCameraShakeEndTime, 0.4f); }},
    };
    // A floor is taken only while play runs; without this MoveFloor would stay 0 in the floor
    // case.
    manager->SetGamePlayActive(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera = NewRig();
        manager->sc_Camera = camera;
        c.relay(*manager);
        c.check(*camera);
    }
}

TEST_F(ZS_CameraTest, RelaysWithoutAStageCameraDoNothing) {
    manager->sc_Camera = nullptr;
    manager->SetGamePlayActive(true);
    manager->CameraAttach();
    manager->CameraMoveStop();
    manager->SetCameraPos({3, 1, 0});
    manager->IngameCameraPosUpdate();
    manager->OnCameraShake(CAMERASHAKE::verystrong, true);
    manager->OnCameraShake(0.1f, 0.3f, true);
    EXPECT_EQ(manager->GetCamaraPosX(), 0.0f);
    EXPECT_FALSE(manager->isCameraMoveStop());
    // The camera that is not the manager's heard none of it.
    EXPECT_FALSE(camera->bAttach || camera->bStop || camera->bCameraShake);
    EXPECT_EQ(camera->transform()->position(), glm::vec3(0.0f));
}

}  // namespace
