// The shake of one transform as its owner steps it every frame: the presets, fading within its
// amplitude on real time, coming back to rest, and requests while a shake runs.
#include "core/ObjectShake.hpp"

#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"

#include "support/EnumPrint.hpp"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using CAMERASHAKE = EnumList::CAMERASHAKE;

// The owner: steps its shake every frame, as a screen does.
class Shaker : public rt::Behaviour {
public:
    // Public so that the fixture can hand the tests a reference to it. They start shakes and read
    // its fields directly, while stepping stays with Update.
    ObjectShake shake;

protected:
    void Update() override { shake.run_CameraShake(); }
};

class ObjectShakeTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // Members are constructed before this body runs, so the engine already exists when the object
    // and its component are created.
    ObjectShakeTest() {
        auto* go = rt::GameObject::Create("Counter");
        shaker = go->AddComponent<Shaker>();
        moved = go->transform();
    }
    // The time scale is static and outlives the fixture. A case that stops early on a failed
    // ASSERT would otherwise leave later tests running at scale 0 or 0.2.
    ~ObjectShakeTest() override { rt::Time::SetTimeScale(1.0f); }

    ObjectShake& shake() { return shaker->shake; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }

    rt::Engine engine;
    Shaker* shaker = nullptr;
    rt::Transform* moved = nullptr;
};

TEST_F(ObjectShakeTest, PresetsFadeWithinTheirAmplitudeOnRealTimeAndEndAtRest) {
    struct Case {
        CAMERASHAKE power;
        bool screen;
        float timeScale;
        float value, time;
    };
    // World presets come first in the list, then the screen ones, whose amplitudes are much
    // larger: weak is 0.01 in the world and 2 on screen. Scales of 0 and 0.2 are mixed in because
    // a shake counting scaled time would stall or run long there.
    const std::vector<Case> cases = {
        {CAMERASHAKE::weak, false, 1.0f, 0.01f, 0.3f},     {CAMERASHAKE::middle, false, 0.0f, 0.03f, 0.3f},
        {CAMERASHAKE::strong, false, 1.0f, 0.06f, 0.5f},   {CAMERASHAKE::verystrong, false, 0.2f, 0.1f, 0.1f},
        {CAMERASHAKE::weak, true, 1.0f, 2.0f, 0.3f},       {CAMERASHAKE::middle, true, 1.0f, 5.0f, 0.3f},
        {CAMERASHAKE::strong, true, 0.0f, 10.0f, 0.5f},    {CAMERASHAKE::verystrong, true, 1.0f, 20.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.power)) + (c.screen ? " on screen" : " in the world") + " at time scale " +
                     std::to_string(c.timeScale));
        rt::Time::SetTimeScale(c.timeScale);
        if (c.screen)
            shake().OnCameraShake_UI(c.power, true, moved);
        else
            shake().OnCameraShake(c.power, true, moved);
        EXPECT_FLOAT_EQ(shake().fCameraShakeValue, c.value);
        EXPECT_FLOAT_EQ(shake().fCameraShakeEndTime, c.time);
        EXPECT_FLOAT_EQ(shake().fCameraShakeCurrentTime, c.time);
        // Rounded rather than truncated, so a quotient a hair under a whole number does not lose a
        // frame: 0.3 s gives 18 frames, 0.1 s gives 6.
        const int frames = static_cast<int>(std::lround(c.time / kFrame));
        float largest = 0.0f;
        // Stops one frame short of the end. On the last frame float rounding could leave the shake
        // just running or just over, so that frame is not asserted here.
        for (int k = 1; k < frames; ++k) {
            Frames(1);
            ASSERT_TRUE(shake().bCameraShake) << "frame " << k;
            // The share of time left bounds the offset. For the weak world preset at frame 9, 0.15
            // of 0.3 s has passed, the fade is 0.5 and the offset may reach 0.005. The slack added
            // below scales with the amplitude and only absorbs rounding.
            const float fade = 1.0f - static_cast<float>(k * kFrame) / c.time;
            const float offset = glm::length(moved->localPosition());
            EXPECT_LE(offset, c.value * fade + 1e-4f * c.value) << "frame " << k;
            largest = std::max(largest, offset);
        }
        // The upper bound alone would also hold for a transform that never moved.
        EXPECT_GT(largest, 0.0f);
        // One frame reaches the nominal end and one is spare for rounding.
        Frames(2);
        EXPECT_FALSE(shake().bCameraShake);
        EXPECT_EQ(moved->localPosition(), glm::vec3(0.0f));
    }
}

TEST_F(ObjectShakeTest, ARequestWhileShakingIsDroppedUnlessItRestarts) {
    // Without the restart flag a request still starts a shake when none is running.
    shake().OnCameraShake(CAMERASHAKE::strong, false, moved);
    Frames(3);
    const float left = shake().fCameraShakeCurrentTime;

    shake().OnCameraShake(CAMERASHAKE::weak, false, moved);
    shake().OnCameraShake(0.5f, 2.0f, false);
    // Leaving the flag out has to behave like passing false, so this request is dropped as well.
    shake().OnCameraShake(0.5f, 2.0f);
    EXPECT_FLOAT_EQ(shake().fCameraShakeValue, 0.06f);
    EXPECT_FLOAT_EQ(shake().fCameraShakeEndTime, 0.5f);
    // No frame runs between the reading and this check, so even a dropped request that touched
    // only the countdown would show.
    EXPECT_FLOAT_EQ(shake().fCameraShakeCurrentTime, left);

    shake().OnCameraShake(0.5f, 2.0f, true);
    EXPECT_FLOAT_EQ(shake().fCameraShakeValue, 0.5f);
    EXPECT_FLOAT_EQ(shake().fCameraShakeCurrentTime, 2.0f);

    // Once it is over, the plain request starts one.
    Frames(static_cast<int>(2.0 / kFrame) + 2);
    ASSERT_FALSE(shake().bCameraShake);
    shake().OnCameraShake(0.2f, 0.4f);
    EXPECT_TRUE(shake().bCameraShake);
    EXPECT_FLOAT_EQ(shake().fCameraShakeValue, 0.2f);
}

TEST_F(ObjectShakeTest, ACustomShakeMovesTheTransformItNamesAndLeavesTheOldOneAtRest) {
    auto* other = rt::GameObject::Create("Other")->transform();
    shake().OnCameraShake(0.3f, 0.5f, true, moved);
    Frames(5);
    shake().OnCameraShake(0.3f, 0.5f, true, other);
    // Read after the second request, so anything that request itself does to the old transform is
    // already included. The check below is only that later frames leave it alone.
    const glm::vec3 left = moved->localPosition();
    Frames(5);
    EXPECT_EQ(moved->localPosition(), left) << "the old transform is no longer moved";
    EXPECT_GT(glm::length(other->localPosition()), 0.0f);
    // The division may truncate to 29 or 30 frames. With the two extra and the five already run,
    // the half second is over either way.
    Frames(static_cast<int>(0.5 / kFrame) + 2);
    EXPECT_EQ(other->localPosition(), glm::vec3(0.0f));
}

}  // namespace
