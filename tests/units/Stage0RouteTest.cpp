// The first stage played through with the hero's own moves: the low step, the climbable pillar to
// the first floor, the drop at its far end, the crate, and the walk out after the win.
#include "units/UnitRig.hpp"

#include "world/PushObj.hpp"

#include <gtest/gtest.h>

namespace {

// The hero and the stage camera of the loading scene, in the first stage as authored.
class Stage0Route : public UnitRig {
protected:
    void SetUp() override {
        hero = AddHero();
        AddStageCamera();
        // A player who has been past the first stage: its lessons stay away.
        manager->SetBaseInfo(EnumList::BASEINFOTYPE::Max_0_Stage, 1);
        EnterStage("Stage_0");
    }
};

TEST_F(Stage0Route, FromTheStartOverTheFirstFloorToTheExit) {
    EXPECT_EQ(rt::GameObject::Find("Crate_0"), nullptr) << "the crate's stretch of the stage is not in play yet";
    EXPECT_TRUE(In(UNITACTION::idle));
    EXPECT_FLOAT_EQ(Shown().y, 0.0f) << "standing at the start point";

    bool stepped = false;
    ASSERT_TRUE(HoldUntil(DIR::Right, [&] {
        stepped = stepped || In(UNITACTION::climb_end);
        return In(UNITACTION::climb_ing);
    }, 6.0)) << "at the pillar";
    EXPECT_TRUE(stepped) << "hopped onto the low step on the way";

    for (int press = 0; press < 8 && hero->isClimb(); ++press) {
        hero->OnJump(DIR::Right);
        Frames(32);
    }
    ASSERT_EQ(hero->FloorNum, 1) << "climbed to the first floor";
    EXPECT_TRUE(In(UNITACTION::idle));
    EXPECT_FLOAT_EQ(hero->UnitPos.y, 2.1f);

    bool fell = false;
    ASSERT_TRUE(HoldUntil(DIR::Right, [&] {
        fell = fell || In(UNITACTION::fall);
        return In(UNITACTION::push);
    }, 12.0)) << "at the crate";
    EXPECT_TRUE(fell) << "dropped off the far end of the first floor";
    EXPECT_EQ(hero->FloorNum, 0);
    auto* crate = rt::GameObject::Find("Crate_0");
    ASSERT_NE(crate, nullptr) << "in play once the hero is near";
    ASSERT_NE(crate->GetComponent<PushObj>(), nullptr);
    const float crateX = crate->transform()->position().x;
    Hold(DIR::Right, 60);
    EXPECT_GT(crate->transform()->position().x, crateX + 0.25f) << "pushed along";

    hero->OnJump(DIR::Right);
    ASSERT_TRUE(HoldUntil(DIR::Right, [&] { return manager->GetMode() == EnumList::MENU::StageComplete; }, 10.0))
        << "reached the exit";
    const float atWin = hero->UnitPos.x;
    Frames(30);
    EXPECT_GT(hero->UnitPos.x, atWin + 0.5f) << "walks out on his own";
}

}  // namespace
