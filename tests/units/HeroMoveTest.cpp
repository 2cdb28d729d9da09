// The hero's moves on a rig of real level geometry: standing, falling and landing, walls, bumps
// and steps, climbing, hanging, jumping off, letting go, head room, head bumps and pushing.
#include "units/UnitRig.hpp"

#include "core/Info.hpp"
#include "platform/animation/Animator.hpp"
#include "units/UnitAnimation.hpp"
#include "world/PushObj.hpp"

#include "support/PlayerHands.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Sets the hero on boxes of tagged geometry, moves him by direct calls or by the keys, and reads
// his state, position and clip frame by frame. The tag decides what a box is to him: BG_COLL
// carries and blocks him, CLIMB can be climbed or hung from, and BG_COLL_PUSH can be pushed. A
// second fixture derived from this one starts its tests with him already holding on to a wall.
// Loops that build new geometry for each case move ten units further right every time, so that
// boxes left over from earlier cases stay out of his way.
class HeroMove : public UnitRig {
protected:
    // What the hero's base layer plays (or fades into) now.
    rt::AnimatorStateInfo BaseClip() {
        auto state = hero->sc_UnitAnimation->sc_Ani->GetCurrentState(0);
        if (!state) throw std::runtime_error("the hero's animator has no base layer");
        // Returns a copy, so a test can keep one reading and compare it with a later one.
        return *state;
    }

    // One climb step up a wall he holds on to.
    void ClimbStepUp() {
        // The direction matters: a jump the way he faces climbs the wall, while a jump the other
        // way leaves it.
        hero->OnJump(hero->Dir);
        // Thirty-two frames are a little over the half second that a step takes, so he is holding
        // on again or standing when this returns.
        Frames(32);
    }

    PlayerHands hands{engine};
};

TEST_F(HeroMove, StandsOnAFloorAndFallsOffItsEdgeFasterAndFasterUntilHeLands) {
    Ground();
    Box("BG_COLL", X, 0.0f, 1.0f, 1.5f);  // a raised block to walk off
    Place(hero, {X + 0.5f, 1.5f, 0.0f}, DIR::Right);
    Frames(30);
    EXPECT_TRUE(In(UNITACTION::idle));
    EXPECT_FLOAT_EQ(Shown().y, 1.5f) << "standing still on the block";
    EXPECT_EQ(hero->FloorNum, 1);

    ASSERT_TRUE(HoldUntil(DIR::Right, [&] { return In(UNITACTION::fall); }));
    std::vector<float> heights;
    // The condition is tested once a frame, so it also serves to collect one height per frame, the
    // last being the one where he has landed.
    ASSERT_TRUE(Until([&] {
        heights.push_back(Shown().y);
        return In(UNITACTION::idle);
    }));
    ASSERT_GE(heights.size(), 4u);
    const float firstDrop = heights[0] - heights[1];
    // The speed starts at 1.5 and the first frame already adds its share of 2 per second. At 60
    // frames a second that is (1.5 + 0.033) / 60, a drop of about 0.0256.
    EXPECT_NEAR(firstDrop, (1.5f + 2.0f * kFrame) * kFrame, 1e-4f) << "the fall starts at 1.5 units per second";
    // The bound leaves out the last sample, because the floor cuts the landing frame's drop short
    // and it need not be larger than the one before.
    for (std::size_t i = 2; i + 1 < heights.size() - 1; ++i)
        EXPECT_GT(heights[i] - heights[i + 1], heights[i - 1] - heights[i]) << "the fall speeds up, frame " << i;
    Frames(1);
    EXPECT_FLOAT_EQ(Shown().y, 0.0f) << "landed on the ground, not in it";
    EXPECT_EQ(hero->FloorNum, 0);
    EXPECT_FLOAT_EQ(hero->JumpHeight, 0.0f);
}

TEST_F(HeroMove, AWallStopsHimAtItsFace) {
    Ground();
    Box("BG_COLL", X + 2.0f, 0.0f, 0.5f, 2.0f);
    Place(hero, {X, 0.0f, 0.0f}, DIR::Right);
    Frames(2);
    Hold(DIR::Right, 90);
    // Move returns the distance he went, so 0 means that nothing moved him.
    EXPECT_FLOAT_EQ(hero->Move(DIR::Right), 0.0f) << "blocked";
    EXPECT_TRUE(In(UNITACTION::idle)) << "running into a wall ends the run";
    // UnitPos.x is his middle, so his front is half his width further on. The wall stops him only
    // once his front has reached it, which is why he may end up inside it by as much as one
    // frame's run.
    const float front = hero->UnitPos.x + hero->Size.x * 0.5f;
    EXPECT_GE(front, X + 2.0f);
    EXPECT_LT(front, X + 2.0f + hero->MoveSpeed_Run * kFrame + 1e-4f) << "no further in than one frame's run";
    EXPECT_GT(hero->Move(DIR::Left), 0.0f) << "he can still turn away";
}

// The tag, not the height alone, decides how he gets over: at the same 0.2 a BG_COLL bump is run
// over without a change of state, while a CLIMB block sends him through climb_end.
TEST_F(HeroMove, LowBumpsAreRunOverAndClimbableStepsSteppedOnto) {
    struct Case {
        std::string name;
        std::string tag;
        float height;
        bool stepsUp;  // climb_end onto the top, else run over it
    };
    const std::vector<Case> cases = {
        {"low bump only the foot probe sees", "BG_COLL", 0.2f, false},
        {"climbable step at the feet", "CLIMB", 0.2f, true},
        {"climbable step up to the knee", "CLIMB", 0.4f, true},
    };
    float left = X;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Box("BG_COLL", left - 2.0f, -0.5f, 6.0f, 0.5f);
        Box(c.tag, left + 1.0f, 0.0f, 1.0f, c.height);
        Place(hero, {left, 0.0f, 0.0f}, DIR::Right);
        // Ends the run left from the case before, so that he starts this one standing.
        hero->MoveStop();
        Frames(2);
        bool climbed = false;
        // The block reaches from 1 to 2, so passing 1.5 means he is over its middle. climb_end is
        // watched in every frame because it is already over by the time he gets there.
        Until([&] { return hero->UnitPos.x > left + 1.5f; }, 3.0, [&] {
            hero->Move(DIR::Right);
            climbed = climbed || In(UNITACTION::climb_end);
        });
        EXPECT_EQ(climbed, c.stepsUp);
        EXPECT_GT(hero->UnitPos.x, left + 1.5f) << "got over it";
        hero->MoveStop();
        // Long enough for a climb_end of half a second to finish before his height is read.
        Frames(40);
        EXPECT_NEAR(Shown().y, c.height, 1e-4f) << "standing on its top";
        EXPECT_TRUE(In(UNITACTION::idle));
        left += 10.0f;
    }
}

TEST_F(HeroMove, AStepUpEndsOnTheTopATenthFurtherInAfterHalfASecond) {
    Ground();
    Box("CLIMB", X + 1.0f, 0.0f, 1.0f, 0.4f);
    Place(hero, {X, 0.0f, 0.0f}, DIR::Right);
    Frames(2);
    ASSERT_TRUE(HoldUntil(DIR::Right, [&] { return In(UNITACTION::climb_end); }));
    const float startX = hero->ClimbEnd_StartPos.x;
    EXPECT_FLOAT_EQ(hero->ClimbEnd_EndPos.y, 0.4f);
    EXPECT_FLOAT_EQ(hero->ClimbEnd_StartPos.y, 0.0f) << "from his feet";
    EXPECT_FLOAT_EQ(hero->ClimbEnd_EndPos.x, startX + 0.1f);
    // Twenty-six frames are about 0.43 s, still inside the step, and four more bring it to its end
    // at about 0.5 s. A change of the step's length has to fit between these two checks.
    Frames(26);
    EXPECT_TRUE(In(UNITACTION::climb_end)) << "still on the way up";
    Frames(4);
    EXPECT_TRUE(In(UNITACTION::idle));
    EXPECT_NEAR(hero->UnitPos.x, startX + 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(hero->UnitPos.y, 0.4f);
}

TEST_F(HeroMove, ALowStepLiftsHimFromWhereHeStandsWithTheCameraOnHim) {
    float left = X;
    for (float height : {0.1f, 0.4f, 0.5f}) {
        SCOPED_TRACE(height);
        Box("BG_COLL", left - 2.0f, -0.5f, 6.0f, 0.5f);
        Box("CLIMB", left + 1.0f, 0.0f, 3.0f, height);
        Place(hero, {left, 0.0f, 0.0f}, DIR::Right);
        hero->MoveStop();
        Frames(2);
        hands.Next("press RightArrow");
        float lowest = 0.0f, last = 0.0f;
        bool stepped = false, rising = true;
        // The step must have been seen before its end can count. Otherwise the wait would be over
        // in the first frame, while he is still running up to the block. Equal heights pass as
        // rising, so a frame without gain is allowed but any drop is caught.
        ASSERT_TRUE(Until([&] {
            if (In(UNITACTION::climb_end)) {
                stepped = true;
                lowest = std::min(lowest, Shown().y);
                rising = rising && Shown().y >= last;
                last = Shown().y;
            }
            return stepped && !In(UNITACTION::climb_end);
        }));
        EXPECT_GE(lowest, 0.0f) << "never below the floor he stood on";
        EXPECT_TRUE(rising);
        // Running on, the camera stays on him rather than gliding after him.
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            // Tested in each of the 40 frames, since a camera that lagged and then caught up would
            // pass a single check at the end.
            ASSERT_NEAR(manager->GetCamaraPosX(), Shown().x, 0.01f) << "frame " << i << " after the step";
        }
        EXPECT_TRUE(In(UNITACTION::run));
        EXPECT_FLOAT_EQ(Shown().y, height);
        hands.Next("release RightArrow");
        Frames(2);
        left += 10.0f;
    }
}

TEST_F(HeroMove, TheJumpClipLastsAsLongAsHeIsOffTheFloor) {
    Ground();
    Place(hero, {X, 0.0f, 0.0f}, DIR::Right);
    Frames(2);
    hands.Next("tap UpArrow");
    Frames(2);
    ASSERT_TRUE(In(UNITACTION::jump));
    int airborne = 0;
    ASSERT_TRUE(Until([&] {
        // JumpHeight above 0 marks the frames off the floor, so the frames before take-off and
        // after landing are not held to the jump clip.
        if (hero->JumpHeight > 0.0f) {
            ++airborne;
            EXPECT_EQ(BaseClip().clipName(), "jump") << "at jump time " << hero->JumpTime;
        }
        return In(UNITACTION::idle);
    }));
    // Makes sure that the clip was checked at all: more than 30 frames is over half a second in
    // the air.
    EXPECT_GT(airborne, 30);
}

// A climbable wall 2.35 high and a metre thick, its face at X + 1.
class HeroClimb : public HeroMove {
protected:
    // The base SetUp comes first, as the boxes need its rig. If he never gets hold of the wall,
    // the fatal assertion here makes gtest skip the test's body, so the tests can rely on
    // climb_ing at height 0.
    void SetUp() override {
        HeroMove::SetUp();
        Ground();
        Box("CLIMB", X + 1.0f, 0.0f, 1.0f, kTop);
        Place(hero, {X, 0.0f, 0.0f}, DIR::Right);
        Frames(2);
        ASSERT_TRUE(HoldUntil(DIR::Right, [&] { return In(UNITACTION::climb_ing); }));
    }
    // Three steps of 0.5 bring him to 1.5 and leave 0.85, so the top is not reached by whole steps
    // alone.
    static constexpr float kTop = 2.35f;
    // A jump press toward the wall, then the half second the step takes.
    void ClimbStep() { ClimbStepUp(); }
};

TEST_F(HeroClimb, HoldsOnAtTheFaceAndSteeringDoesNotMoveHim) {
    EXPECT_FLOAT_EQ(hero->UnitPos.x, X + 1.0f) << "at the climbable face";
    EXPECT_FLOAT_EQ(hero->UnitPos.y, 0.0f);
    // While he holds on, Move returns 0 both toward the wall and away from it, and Left does not
    // even turn him; he leaves only by a jump or by letting go.
    for (DIR dir : {DIR::Right, DIR::Left}) EXPECT_FLOAT_EQ(hero->Move(dir), 0.0f);
    Frames(30);
    EXPECT_TRUE(In(UNITACTION::climb_ing)) << "no fall, no floor snap while holding on";
    EXPECT_EQ(hero->Dir, DIR::Right);
}

TEST_F(HeroClimb, HoldingTheStickPlaysTheClimbingPoseOn) {
    struct Case {
        const char* hold;
        const char* letGo;
        const char* clip;
    };
    for (const Case& c : {Case{"press RightArrow", "release RightArrow", "climb_ing01"},
                          Case{"press LeftArrow", "release LeftArrow", "climb_ing02"}}) {
        SCOPED_TRACE(c.hold);
        hands.Next(c.hold);
        Frames(15);  // the fade into the pose is over
        const rt::AnimatorStateInfo before = BaseClip();
        EXPECT_EQ(before.clipName(), c.clip);
        EXPECT_FALSE(before.transitionProgress);
        Frames(12);
        const rt::AnimatorStateInfo after = BaseClip();
        EXPECT_EQ(after.clipName(), c.clip);
        // Adding 1 before the remainder handles a clip that started over: from 0.9 to 0.1 gives
        // 0.2 and not -0.8.
        const float moved = std::fmod(after.normalizedTime - before.normalizedTime + 1.0f, 1.0f);  // a loop wraps
        // Twelve frames are about 0.2 s, divided by the clip's length to get the share of it that
        // was played. A pose restarted in every frame would stay near 0 and fail here.
        EXPECT_NEAR(moved, 12.0 * kFrame / before.length, 1e-3)
            << "the pose moves on while the stick is held";
        hands.Next(c.letGo);
        Frames(2);
        EXPECT_TRUE(In(UNITACTION::climb_ing));
    }
}

TEST_F(HeroClimb, AClimbStepThatEndsWithNothingToHoldLetsHimDrop) {
    ClimbStep();
    ASSERT_NEAR(hero->UnitPos.y, 0.5f, 1e-4f);
    // Called directly and not through ClimbStep, which would run the frames that finish the step;
    // the wall has to vanish in the middle of it.
    hero->OnJump(DIR::Right);
    ASSERT_TRUE(In(UNITACTION::climb_up));
    // The wall goes away while he pulls himself up.
    for (rt::GameObject* go : rt::GameObject::FindGameObjectsWithTag("CLIMB")) go->SetActive(false);
    ASSERT_TRUE(Until([&] { return !In(UNITACTION::climb_up); }, 1.0)) << "left hanging in the step";
    // A step that ends without a wall goes to down, the same state as letting go on purpose, and
    // from there he drops to the floor.
    EXPECT_TRUE(In(UNITACTION::down));
    ASSERT_TRUE(Until([&] { return In(UNITACTION::idle); }));
    EXPECT_FLOAT_EQ(Shown().y, 0.0f) << "landed on the ground";
    EXPECT_GT(hero->Move(DIR::Right), 0.0f) << "and runs again";
}

TEST_F(HeroClimb, EachJumpTowardTheWallClimbsAStepUntilHeGetsOnTop) {
    // Steps of exactly ClimbUpHeight while the wall goes on above his head probe.
    for (float y : {0.5f, 1.0f, 1.5f}) {
        SCOPED_TRACE(y);
        ClimbStep();
        EXPECT_NEAR(hero->UnitPos.y, y, 1e-4f);
        EXPECT_TRUE(In(UNITACTION::climb_ing));
    }
    // Then up to the ledge and onto the top.
    for (int press = 0; press < 3 && !In(UNITACTION::idle); ++press) ClimbStep();
    Frames(32);
    EXPECT_TRUE(In(UNITACTION::idle));
    EXPECT_FLOAT_EQ(hero->UnitPos.y, kTop);
    EXPECT_EQ(hero->FloorNum, Info::GetFloorNum(kTop));
    EXPECT_GT(hero->UnitPos.x, X + 1.0f) << "on the top, past the face";
    Frames(30);
    EXPECT_FLOAT_EQ(Shown().y, kTop) << "standing there";
}

// Both ways out start from two steps up the wall and put him a tenth back from its face within the
// call itself. They differ in the state and in the facing: the jump turns him to the left, while
// letting go leaves him facing the wall.
TEST_F(HeroClimb, JumpingAwayLeavesTheWallAndLettingGoDrops) {
    struct Case {
        std::string name;
        std::function<void(UnitPlayer*)> leave;
        UNITACTION leaving;
        DIR facing;
    };
    const std::vector<Case> cases = {
        {"jump away", [](UnitPlayer* h) { h->OnJump(EnumList::DIR::Left); }, UNITACTION::jump, DIR::Left},
        {"let go", [](UnitPlayer* h) { h->OnDown(); }, UNITACTION::down, DIR::Right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture, or the case before, has left him elsewhere, so he is put back on the
        // ground, facing the wall, and climbs again.
        Place(hero, {X, 0.0f, 0.0f}, DIR::Right);
        hero->MoveStop();
        Frames(2);
        ASSERT_TRUE(HoldUntil(DIR::Right, [&] { return In(UNITACTION::climb_ing); }));
        ClimbStep();
        ClimbStep();
        ASSERT_NEAR(hero->UnitPos.y, 1.0f, 1e-4f);
        c.leave(hero);
        EXPECT_EQ(hero->MainState, c.leaving);
        EXPECT_EQ(hero->Dir, c.facing);
        EXPECT_FLOAT_EQ(hero->UnitPos.x, X + 0.9f) << "a tenth away from the face";
        // Idle counts only together with a Fall_Check that finds nothing to fall from, so the
        // height is read when he really rests on the floor.
        ASSERT_TRUE(Until([&] { return In(UNITACTION::idle) && hero->Fall_Check() == UNITACTION::none; }));
        EXPECT_FLOAT_EQ(Shown().y, 0.0f) << "landed on the ground";
    }
}

TEST_F(HeroMove, ALedgeCaughtInTheAirIsHungFromAndClimbedOnto) {
    Ground();
    Box("CLIMB", X + 1.0f, 1.6f, 4.0f, 0.5f);  // a slab, its top at 2.1
    // Starts nearer than in the wall tests, so that he is at the slab's face while the jump is
    // still high enough to catch it.
    Place(hero, {X + 0.6f, 0.0f, 0.0f}, DIR::Right);
    Frames(2);
    hero->OnJump(DIR::Right);
    ASSERT_TRUE(HoldUntil(DIR::Right, [&] { return In(UNITACTION::dangle); }, 1.0));
    EXPECT_FLOAT_EQ(hero->UnitPos.x, X + 1.0f);
    // The height won by the jump is now part of UnitPos.y, so JumpHeight must be back at 0 or it
    // would count twice.
    EXPECT_FLOAT_EQ(hero->JumpHeight, 0.0f);
    const float hang = hero->UnitPos.y;
    EXPECT_GT(hang, 0.0f);
    // FrontRayList[4] is a height above his feet, and that point has to lie on the slab's face,
    // from 1.6 up to below 2.1.
    EXPECT_GE(hang + hero->FrontRayList[4], 1.6f) << "his dangle height meets the ledge's face";
    EXPECT_LT(hang + hero->FrontRayList[4], 2.1f);
    Frames(30);
    EXPECT_FLOAT_EQ(hero->UnitPos.y, hang) << "hangs without falling";

    // From a hang with this thin slab one press goes straight to climb_end, with no climb step
    // before it. It ends like a step up from the floor: on the top, a tenth past where he held on.
    hero->OnJump(DIR::Right);
    EXPECT_TRUE(In(UNITACTION::climb_end));
    Frames(32);
    EXPECT_TRUE(In(UNITACTION::idle));
    EXPECT_FLOAT_EQ(hero->UnitPos.y, 2.1f);
    EXPECT_NEAR(hero->UnitPos.x, X + 1.1f, 1e-4f);
}

// The cases fix the order inside OnJump. A slab within his height ends the call before the sound,
// while a hero already falling passes the head-room test and plays the sound, and only then does
// his state refuse the jump.
TEST_F(HeroMove, JumpNeedsHeadRoomAndTheSoundComesBeforeTheStateTest) {
    struct Case {
        std::string name;
        std::optional<float> ceiling;  // underside of a slab above him
        float startY;                  // above the ground: he is falling
        bool jumps;
        bool sound;
    };
    const std::vector<Case> cases = {
        {"open sky", std::nullopt, 0.0f, true, true},
        {"ceiling within his head height", 0.7f, 0.0f, false, false},
        {"ceiling just above it", 1.2f, 0.0f, true, true},
        {"falling", std::nullopt, 2.0f, false, true},
    };
    float left = X;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Box("BG_COLL", left - 2.0f, -0.5f, 4.0f, 0.5f);
        if (c.ceiling) Box("BG_COLL", left - 2.0f, *c.ceiling, 4.0f, 0.5f);
        Place(hero, {left, c.startY, 0.0f}, DIR::Right);
        hero->MoveStop();
        // Lets the case that starts at 2.0 with nothing under him begin to fall, so that the state
        // noted next is the one the jump meets.
        Frames(3);
        const UNITACTION before = hero->MainState;
        // Clears the sound left by the case before; otherwise an old jump sound would count as
        // this one's.
        ForgetSound();
        hero->OnJump(DIR::Right);
        EXPECT_EQ(In(UNITACTION::jump), c.jumps) << EnumName(hero->MainState);
        if (!c.jumps) {
            EXPECT_EQ(hero->MainState, before);
        }
        EXPECT_EQ(LastSound() == Sound::SOUNDMENU::Jump, c.sound);
        Until([&] { return In(UNITACTION::idle); });
        left += 10.0f;
    }
}

TEST_F(HeroMove, AJumpRisesAndComesBackWhileSteeringMovesHimWithoutRunning) {
    Ground();
    Place(hero, {X, 0.0f, 0.0f}, DIR::Right);
    Frames(2);
    hero->OnJump(DIR::Right);
    float peak = 0.0f;
    float lastX = hero->UnitPos.x;
    int frames = 0;
    ASSERT_TRUE(HoldUntil(DIR::Right, [&] {
        // The first call comes before he has moved and only starts the count, with lastX still at
        // the start. From the second on, each frame must add exactly one frame's run, though his
        // state stays jump.
        if (frames++ > 0) {
            EXPECT_NEAR(hero->UnitPos.x - lastX, hero->MoveSpeed_Run * kFrame, 1e-4f) << "steered, frame " << frames;
            lastX = hero->UnitPos.x;
        }
        peak = std::max(peak, Shown().y);
        return !In(UNITACTION::jump);
    }));
    EXPECT_NEAR(peak, 1.1f, 0.02f) << "the jump curve's top";
    // Half a second in frames, about 30, as a lower limit for the time in the air.
    EXPECT_GT(frames, 0.5 / kFrame) << "the jump lasts its curve";
    EXPECT_FLOAT_EQ(Shown().y, 0.0f);
}

TEST_F(HeroMove, AHeadBumpTurnsTheJumpIntoAFall) {
    Ground();
    // He is 1 high, so he can rise 0.3 before his head meets the slab, well short of the 1.1 of a
    // free jump.
    Box("BG_COLL", X - 2.0f, 1.3f, 4.0f, 0.5f);  // 0.3 above his head
    Place(hero, {X, 0.0f, 0.0f}, DIR::Right);
    Frames(2);
    hero->OnJump(DIR::Right);
    ASSERT_TRUE(In(UNITACTION::jump));
    ASSERT_TRUE(Until([&] { return !In(UNITACTION::jump); }, 1.0));
    EXPECT_TRUE(In(UNITACTION::fall));
    EXPECT_LT(hero->JumpTime, 0.3f) << "well before the top of the curve";
    // The bump may be noticed a little late, so his head is allowed up to 0.15 past the underside.
    EXPECT_LE(Shown().y + hero->Size.y, 1.3f + 0.15f) << "his head at the slab";
    ASSERT_TRUE(Until([&] { return In(UNITACTION::idle); }));
    EXPECT_FLOAT_EQ(Shown().y, 0.0f);
}

TEST_F(HeroMove, PushingStartsAtTheKneeAndMovesCrateAndHeroTogetherUntilAWall) {
    Ground();
    Box("BG_COLL", X + 3.0f, 0.0f, 0.5f, 2.0f);  // the wall the crate ends at
    // The crate's right side is at 1.7 and the wall at 3, so it can travel 1.3.
    auto* crate = Box("BG_COLL_PUSH", X + 1.0f, 0.0f, 0.7f, 0.7f);
    auto* push = crate->AddComponent<PushObj>();
    Place(hero, {X, 0.0f, 0.0f}, DIR::Right);
    Frames(2);
    ASSERT_TRUE(HoldUntil(DIR::Right, [&] { return In(UNITACTION::push); }));
    EXPECT_EQ(hero->sc_PushObj.get(), push);
    const float crateX = crate->transform()->position().x;
    const float heroX = hero->UnitPos.x;
    Hold(DIR::Right, 60);
    EXPECT_TRUE(In(UNITACTION::push));
    const float crateMoved = crate->transform()->position().x - crateX;
    EXPECT_NEAR(crateMoved, PushObj::kPushSpeed, 0.02f) << "0.3 units in a second";
    EXPECT_NEAR(hero->UnitPos.x - heroX, crateMoved, 1e-3f) << "the hero keeps up with the crate";

    // At 0.3 a second the whole way takes about 4.3 s, and these 600 frames are about 10 s, so the
    // crate is sure to have reached the wall.
    Hold(DIR::Right, 600);
    // The crate's position is its middle, so half its width of 0.7 gives the right side. Like the
    // hero at a wall, it may end up one frame's movement too far in.
    const float crateRight = crate->transform()->position().x + 0.35f;
    EXPECT_GE(crateRight, X + 3.0f - 1e-3f);
    EXPECT_LT(crateRight, X + 3.0f + PushObj::kPushSpeed * kFrame + 1e-3f) << "stopped at the wall";
    // Blocked by the wall, he no longer moves but stays in push; it takes a move the other way to
    // end it.
    EXPECT_FLOAT_EQ(hero->Move(DIR::Right), 0.0f);
    EXPECT_TRUE(In(UNITACTION::push));
    EXPECT_GT(hero->Move(DIR::Left), 0.0f) << "he can walk away from it";
    EXPECT_TRUE(In(UNITACTION::run));
}

TEST_F(HeroMove, ACrateSeenOnlyAboveTheKneeIsNotPushedButStopsHimLikeAWall) {
    float left = X;
    for (float bottom : {0.45f, 0.7f}) {  // on a shelf: seen by the chest probe and up, by the head probe and up
        SCOPED_TRACE(bottom);
        Box("BG_COLL", left - 2.0f, -0.5f, 6.0f, 0.5f);
        auto* crate = Box("BG_COLL_PUSH", left + 1.0f, bottom, 0.7f, 0.7f);
        crate->AddComponent<PushObj>();
        const glm::vec3 crateAt = crate->transform()->position();
        Place(hero, {left, 0.0f, 0.0f}, DIR::Right);
        hero->MoveStop();
        Frames(2);
        bool pushed = false;
        // He is not expected to get past 1.5, so this normally runs the full two seconds, time
        // enough for a push to start if one could.
        Until([&] { return hero->UnitPos.x > left + 1.5f; }, 2.0, [&] {
            hero->Move(DIR::Right);
            pushed = pushed || In(UNITACTION::push);
        });
        EXPECT_FALSE(pushed);
        // Exact equality, as even the smallest shift would mean that he had pushed it.
        EXPECT_EQ(crate->transform()->position(), crateAt);
        const float front = hero->UnitPos.x + hero->Size.x * 0.5f;
        EXPECT_GE(front, left + 1.0f);
        EXPECT_LT(front, left + 1.0f + hero->MoveSpeed_Run * kFrame + 1e-4f) << "no further in than one frame's run";
        EXPECT_FLOAT_EQ(hero->Move(DIR::Right), 0.0f) << "blocked";
        left += 10.0f;
    }
}

TEST_F(HeroMove, DownLetsGoOfALedgeOrAWallAndOfNothingElse) {
    struct Case {
        std::string name;
        std::function<void(float left)> into;  // brings him into the state, the rig at `left`
        UNITACTION state;
        bool letsGo;
    };
    const std::vector<Case> cases = {
        {"standing", [](float) {}, UNITACTION::idle, false},
        {"running", [&](float) { hands.Next("press RightArrow"); Frames(10); }, UNITACTION::run, false},
        {"jumping", [&](float) { hero->OnJump(DIR::Right); Frames(5); }, UNITACTION::jump, false},
        {"pushing",
         [&](float left) {
             // Built inside the case, because only this one may have a crate in the way.
             Box("BG_COLL_PUSH", left + 1.0f, 0.0f, 0.7f, 0.7f)->AddComponent<PushObj>();
             HoldUntil(DIR::Right, [&] { return In(UNITACTION::push); });
         },
         UNITACTION::push, false},
        {"hanging from a ledge",
         [&](float left) {
             Box("CLIMB", left + 1.0f, 1.6f, 4.0f, 0.5f);
             hero->OnJump(DIR::Right);
             // The result is not looked at here; the check of his state after into() fails if he
             // never caught the ledge.
             HoldUntil(DIR::Right, [&] { return In(UNITACTION::dangle); }, 1.0);
         },
         UNITACTION::dangle, true},
        {"on a climbable wall",
         [&](float left) {
             Box("CLIMB", left + 1.0f, 0.0f, 1.0f, 2.0f);
             HoldUntil(DIR::Right, [&] { return In(UNITACTION::climb_ing); });
             ClimbStepUp();
         },
         UNITACTION::climb_ing, true},
        {"dead", [&](float) { hero->Death(); }, UNITACTION::death, false},  // last: the stage is lost
    };
    float left = X;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Box("BG_COLL", left - 2.0f, -0.5f, 6.0f, 0.5f);
        // The two cases that let go start 0.6 further on, near enough for the jump to catch the
        // ledge.
        Place(hero, {left + (c.letsGo ? 0.6f : 0.0f), 0.0f, 0.0f}, DIR::Right);
        hero->MoveStop();
        Frames(2);
        c.into(left);
        ASSERT_EQ(hero->MainState, c.state);
        hands.Next("tap DownArrow");
        if (c.state == UNITACTION::death) manager->btn_Down();  // the relay itself, whatever calls it
        bool letGo = false;
        // Watched in each frame, since down may begin and end within these twenty frames and would
        // be missed by a look at the end.
        Frames(20, [&] { letGo = letGo || In(UNITACTION::down); });
        EXPECT_EQ(letGo, c.letsGo);
        if (c.letsGo) {
            EXPECT_TRUE(Until([&] { return In(UNITACTION::idle); })) << "he lands";
        } else if (c.state == UNITACTION::death) {
            EXPECT_TRUE(In(UNITACTION::death));
            EXPECT_EQ(hero->CurrentHp, 0);
        }
        // The running case leaves the key held, which would carry over into the next one. The wait
        // after it lets a jump or a run end before he is placed again.
        hands.Next("release RightArrow");
        Until([&] { return !In(UNITACTION::jump) && !In(UNITACTION::run); });
        left += 10.0f;
    }
}

TEST_F(HeroMove, FallingBelowTheWorldKillsHimAndTheStageIsLost) {
    Place(hero, {X, 0.0f, 0.0f}, DIR::Right);  // nothing below
    ASSERT_TRUE(Until([&] { return In(UNITACTION::death); }));
    EXPECT_LT(Shown().y, -2.0f);
    // The window of 0.2 below the limit leaves room for the last frame's fall, since the height is
    // only tested once a frame.
    EXPECT_GT(Shown().y, -2.2f) << "dies as he passes -2";
    EXPECT_EQ(hero->CurrentHp, 0);
    EXPECT_EQ(manager->GetMode(), EnumList::MENU::YouDie);
    EXPECT_EQ(LastSound(), Sound::SOUNDMENU::Death_Pc);
    const float deadY = Shown().y;
    // Death has to stop the fall as well: with nothing below, a body still falling would be lower
    // after these frames.
    Frames(30);
    EXPECT_FLOAT_EQ(Shown().y, deadY) << "no floor to settle on: he stays";
}

}  // namespace
