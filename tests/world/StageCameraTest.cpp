// The stage camera in the real game: the rig of the loading scene following the hero on Stage_0.
#include "core/Manager.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitPlayer.hpp"
#include "world/ZS_Camera.hpp"

#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

// Runs the whole game and follows one camera rig from the map, where it is off, to the stage,
// where it tracks the hero. The test first checks how the rig is put together, then goes to the
// map and into the stage, and finally moves the hero and runs a single frame.
class StageCamera : public GameFixture {};

TEST_F(StageCamera, TheRigIsOffOnTheMapAndFollowsTheHeroOnTheStage) {
    ZS_Camera* camera = manager->sc_Camera.get();
    ASSERT_NE(camera, nullptr);
    ASSERT_FALSE(manager->go_Camera.empty());
    EXPECT_EQ(manager->go_Camera[0].get(), camera->gameObject()) << "modes switch the whole rig";
    const auto* view = camera->GetComponentInChildren<rt::Camera>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform()->parent(), camera->tm_ShakeCamera.get());
    ToMap();
    EXPECT_FALSE(camera->gameObject()->activeInHierarchy());

    EnterStage0();
    ASSERT_TRUE(camera->gameObject()->activeInHierarchy());
    const glm::vec3 start = manager->GetPlayerPos();
    // The rig takes only the hero's x; its y and z stay at 0, and the view's z of -10 gives the
    // distance.
    EXPECT_EQ(camera->transform()->position(), glm::vec3(start.x, 0.0f, 0.0f));
    EXPECT_EQ(view->transform()->position().z, -10.0f) << "looking into the stage from in front";

    manager->sc_Player->SetUnitPos(start + glm::vec3(3.5f, 0.0f, 0.0f));
    engine.Step(1.0 / 60.0);
    // Exact equality after one frame means that the rig does not lag behind the hero.
    EXPECT_EQ(manager->GetCamaraPosX(), start.x + 3.5f);
    EXPECT_EQ(camera->transform()->position().y, 0.0f) << "still on the ground floor";
}

}  // namespace
