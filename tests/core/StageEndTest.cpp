// The first stage's finish area on the real content: the rectangle its box gives, and what
// stepping into it does.
#include "core/StageEnd.hpp"

#include "units/UnitPlayer.hpp"

#include "support/GameFixture.hpp"

namespace {

class StageEndTest : public GameFixture {};

TEST_F(StageEndTest, TheBoxGivesTheRectangleAndEnteringItWinsAndHoldsTheCamera) {
    EnterStage0();
    auto* end = rt::FindObjectOfType<StageEnd>();
    ASSERT_NE(end, nullptr);
    // Its box: centre (0, 0.5) and size 4 x 2 around the object at x 26.
    EXPECT_EQ(end->StartPos, glm::vec2(24.0f, -0.5f));
    EXPECT_EQ(end->EndPos, glm::vec2(28.0f, 1.5f));
    EXPECT_FALSE(end->GetAreaEnter(24.0f, 0.0f)) << "the edge is still outside";
    EXPECT_TRUE(end->GetAreaEnter(24.01f, 0.0f));
    ASSERT_FALSE(manager->isCameraMoveStop());

    manager->sc_Player->SetUnitPos({26.0f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == EnumList::MENU::StageComplete; }, 2.0));
    EXPECT_TRUE(end->bShow);
    EXPECT_TRUE(manager->isCameraMoveStop()) << "the camera stays while he walks out of the picture";
}

}  // namespace
