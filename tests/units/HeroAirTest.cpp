// The hero off the floor, played with the keys on a rig of real level geometry: once he lets go
// of a wall he falls to the floor, and a climb from a hang or a wall rises smoothly to the top.
#include "units/UnitRig.hpp"

#include "support/EnumPrint.hpp"
#include "support/PlayerHands.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class HeroAir : public UnitRig {
protected:
    // A tap of the jump key and the half second a climb step takes.
    void JumpKey(int frames = 35) {
        hands.Next("tap UpArrow");
        Frames(frames);
    }

    PlayerHands hands{engine};
};

TEST_F(HeroAir, AfterLettingGoOfAWallTheJumpKeyDoesNotLiftHimBackOntoIt) {
    Ground();
    Box("CLIMB", X + 1.0f, 0.0f, 1.0f, 3.0f);
    Place(hero, {X, 0.0f, 0.0f}, DIR::Right);
    Frames(2);
    hands.Next("press RightArrow");  // held toward the wall all along
    ASSERT_TRUE(Until([&] { return In(UNITACTION::climb_ing); }));
    JumpKey();
    JumpKey();
    ASSERT_TRUE(In(UNITACTION::climb_ing));
    ASSERT_NEAR(hero->UnitPos.y, 1.0f, 1e-4f);

    hands.Next("tap DownArrow");
    Frames(2);
    ASSERT_TRUE(In(UNITACTION::down));
    const float letGoY = Shown().y;
    Frames(3);
    hands.Next("tap UpArrow");
    bool jumped = false, caught = false;
    float highest = Shown().y;
    const bool landed = Until([&] { return In(UNITACTION::idle); }, 3.0, [&] {
        jumped = jumped || In(UNITACTION::jump);
        caught = caught || hero->isClimb();
        highest = std::max(highest, Shown().y);
    });
    EXPECT_FALSE(jumped) << "no jump in mid-air";
    EXPECT_FALSE(caught) << "so no catching the wall again higher up";
    EXPECT_LE(highest, letGoY);
    ASSERT_TRUE(landed) << hero->MainState << " at " << Shown().y;
    EXPECT_FLOAT_EQ(Shown().y, 0.0f) << "landed on the ground";

    hands.Next("release RightArrow");
    Frames(1);
    hands.Next("tap UpArrow");
    Frames(3);
    EXPECT_TRUE(In(UNITACTION::jump)) << "on the floor the key jumps again, " << hero->MainState;
}

TEST_F(HeroAir, AClimbFromAHangOrAWallRisesToTheTopWithoutALeap) {
    struct Case {
        std::string name;
        float bottom;  // of the climbable block; above the ground a ledge he hangs from
        float top;
        float startX;  // where he stands, facing the block's face at X + 1
        UNITACTION holds;
    };
    const std::vector<Case> cases = {
        {"thin ledge, straight onto it from the hang", 1.6f, 2.1f, 0.6f, UNITACTION::dangle},
        {"deep ledge, a step up before getting on it", 1.6f, 2.4f, 0.6f, UNITACTION::dangle},
        {"wall from the ground", 0.0f, 2.35f, 0.0f, UNITACTION::climb_ing},
    };
    // A frame of climbing moves him less than a frame of a jump's rise does.
    constexpr float kLeap = 0.1f;
    float left = X;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box("BG_COLL", left - 2.0f, -0.5f, 6.0f, 0.5f);
        Box("CLIMB", left + 1.0f, c.bottom, 4.0f, c.top - c.bottom);
        Place(hero, {left + c.startX, 0.0f, 0.0f}, DIR::Right);
        hero->MoveStop();
        Frames(2);
        hands.Next("press RightArrow");
        bool held = false;
        float last = Shown().y, largest = 0.0f, lowest = 0.0f;
        std::vector<UNITACTION> seen;
        int frame = 0;
        const bool onTop = Until([&] { return In(UNITACTION::idle) && Shown().y == c.top; }, 6.0, [&] {
            if (frame++ % 35 == 0) hands.Next("tap UpArrow");  // jump to the ledge, then climb
            held = held || hero->isClimb();
            if (held) {
                largest = std::max(largest, std::abs(Shown().y - last));
                lowest = std::min(lowest, Shown().y - last);
                if (seen.empty() || seen.back() != hero->MainState) seen.push_back(hero->MainState);
            }
            last = Shown().y;
        });
        ASSERT_TRUE(onTop) << "stuck " << EnumName(hero->MainState) << " at " << Shown().y;
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), c.holds);
        EXPECT_LT(largest, kLeap) << "the largest rise or drop in one frame";
        EXPECT_GE(lowest, 0.0f) << "never sinks on the way up";
        hands.Next("release RightArrow");
        Frames(2);
        left += 10.0f;
    }
}

}  // namespace
