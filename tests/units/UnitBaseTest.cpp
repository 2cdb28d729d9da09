// The unit base on the stage's own zombie: the wall probe, knock-back slides, knock-down
// landings, the state switch, delayed changes and placement of a pooled unit.
#include "units/UnitRig.hpp"

#include "units/UnitAnimation.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The steps every unit type's frame runs, for a zombie whose own frame is not there yet.
class BaseFrame : public rt::Behaviour {
public:
    // Update calls through this pointer without a null check, so it has to be set before the next
    // frame runs.
    UnitBase* unit = nullptr;

protected:
    // The order is fixed: knock-back, fall and floor check first, the position update last.
    void Update() override {
        unit->run_DamageMove();
        unit->run_Fall();
        unit->run_Floor_Check();
        unit->PositionUpdate();
    }
};

class UnitBaseTest : public UnitRig {
protected:
    // Sets the pointer in the same statement that adds the component, so no frame can run in
    // between. The component stays on the unit, so one call ahead of a loop serves every case.
    void Drive(UnitBase* unit) { unit->gameObject()->AddComponent<BaseFrame>()->unit = unit; }
};

// With the zombie at 105 and a wall face at 105.1 on its right, Front_Check answers stop and the
// zombie ends at 105.1 - 0.16 = 104.94. A face at 105.4 is out of reach, so it answers run and the
// zombie stays at 105.
TEST_F(UnitBaseTest, WallProbePushesBackOutOfTheWall) {
    struct Case {
        std::string name;
        DIR dir;
        std::optional<float> wallFace;  // the face toward the zombie
        UNITACTION result;
        float x;  // where it ends up
    };
    const float at = X + 5.0f;
    const float w = 0.4f;  // the zombie's width
    const std::vector<Case> cases = {
        {"wall ahead on the right", DIR::Right, at + 0.1f, UNITACTION::stop, at + 0.1f - 0.4f * w},
        {"wall ahead on the left", DIR::Left, at - 0.15f, UNITACTION::stop, at - 0.15f + 0.4f * w},
        {"wall out of reach", DIR::Right, at + w, UNITACTION::run, at},
        {"open floor", DIR::Left, std::nullopt, UNITACTION::run, at},
    };
    // Boxes of earlier cases stay in the scene, so each case builds its own stretch 40 further on.
    // A floor is 30 long, which leaves a gap of 10 between neighbours.
    float shift = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Box("BG_COLL", X - 10.0f + shift, -0.5f, 30.0f, 0.5f);
        if (c.wallFace) {
            const float face = *c.wallFace + shift;
            // Box takes its left edge, so a wall on the left starts one unit before the face to
            // put its right side there.
            Box("BG_COLL", c.dir == DIR::Right ? face : face - 1.0f, 0.0f, 1.0f, 2.0f);
        }
        Place(zombie, {at + shift, 0.0f, 0.0f}, c.dir);
        Frames(1);
        // With a wall the result is a position on the stage, without one it is a bare 10 wherever
        // the zombie stands. It must not be read as a distance.
        EXPECT_FLOAT_EQ(zombie->GetFrontX(), c.wallFace ? *c.wallFace + shift : 10.0f) << "the wall ahead, else 10";
        EXPECT_EQ(zombie->Front_Check(c.dir), c.result);
        EXPECT_NEAR(zombie->UnitPos.x, c.x + shift, 1e-4f);
        shift += 40.0f;
    }
}

// The zombie's rays split its own height in thirds, while the hero's climb in steps of 0.25, the
// last one 0.05 above the top of his body.
TEST_F(UnitBaseTest, ZombiesProbeAtThreeHeightsTheHeroAtFiveFromFootToDangle) {
    const float z = zombie->Size.y / 3.0f;
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(zombie->FrontRayList[i], z * static_cast<float>(i) + 0.05f) << i;
    const std::array<float, 5> hero5{0.05f, 0.3f, 0.55f, 0.8f, 1.05f};  // a body 1 high
    // The listed heights hold only for a body 1 high, so another size ends the test here.
    ASSERT_FLOAT_EQ(hero->Size.y, 1.0f);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(hero->FrontRayList[i], hero5[i]) << i;
}

// A free slide covers 3 * 0.15 = 0.45. A wall 0.3 behind leaves 0.3 - 0.2 = 0.1, as the body
// reaches 0.2 back from its centre. A wall 0.1 behind gives -0.1, so the zombie ends nearer its
// attacker than it began.
TEST_F(UnitBaseTest, KnockBackSlidesForATenthAndAHalfAndStopsAtAWallBehind) {
    struct Case {
        std::string name;
        std::optional<float> wallBehind;  // distance from the zombie to the face behind it
        float slide;                      // how far it ends up from where it stood
        float along = 0.0f;               // further along the stage
        bool fromLeft = false;            // the attacker on its left, so it slides to the right
    };
    const float speed = 3.0f;
    const std::vector<Case> cases = {
        {"open floor", std::nullopt, speed * 0.15f},
        // No wall in sight is no limit, however far along the stage (the upgrade screen's
        // preview stands far out).
        {"open floor far along", std::nullopt, speed * 0.15f, 500.0f, true},
        {"wall within the slide, hit from the left", 0.3f, 0.3f - 0.2f, 0.0f, true},
        {"wall further than the slide", 2.0f, speed * 0.15f},
        {"wall within the slide", 0.3f, 0.3f - 0.2f},
        {"wall closer than half the body", 0.1f, 0.1f - 0.2f},
    };
    Drive(zombie);
    float shift = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float at = X + 5.0f + shift + c.along;
        Box("BG_COLL", at - 10.0f, -0.5f, 20.0f, 0.5f);
        // Multiplying by this sign makes a slide away from the attacker positive on either side:
        // from the left, s is -1 and x grows by 0.45, which gives 0.45 again.
        const float s = c.fromLeft ? -1.0f : 1.0f;  // toward the attacker
        if (c.wallBehind) Box("BG_COLL", c.fromLeft ? at + *c.wallBehind : at - *c.wallBehind - 1.0f, 0.0f, 1.0f, 2.0f);
        Place(zombie, {at, 0.0f, 0.0f}, c.fromLeft ? DIR::Left : DIR::Right);  // facing its attacker
        // The case before leaves the zombie in damageMove, which nothing else here would end.
        zombie->MainStateChange(UNITACTION::idle, ANIMATIONLIST::baseAni);
        Frames(2);
        int ends = 0;
        // The callback holds a reference to a counter that lives for one case, so the slide has to
        // finish within that case.
        zombie->OnDamageMove(at + s, speed, [&] { ++ends; });
        EXPECT_EQ(zombie->MainState, UNITACTION::damageMove);
        EXPECT_EQ(zombie->DamageMoveDir, c.fromLeft ? DIR::Right : DIR::Left);
        // The two checks stand on either side of the 0.15 s slide, at 0.1 s and at 0.2 s.
        Frames(6);  // 0.1 s
        EXPECT_TRUE(zombie->bDamageMove);
        EXPECT_EQ(ends, 0);
        Frames(6);  // 0.2 s
        EXPECT_FALSE(zombie->bDamageMove);
        EXPECT_EQ(ends, 1);
        // The slide moves in whole frames, so it may miss the exact length by one frame's travel,
        // 3 / 60 = 0.05.
        EXPECT_NEAR(s * (at - zombie->UnitPos.x), c.slide, speed * kFrame + 1e-4f);
        Frames(10);
        EXPECT_EQ(ends, 1) << "the end is told once";
        EXPECT_NEAR(s * (at - zombie->UnitPos.x), c.slide, speed * kFrame + 1e-4f) << "it stays";
        EXPECT_EQ(zombie->MainState, UNITACTION::damageMove) << "until something else changes it";
        shift += 40.0f;
    }
}

// The heights 0.3 and 1.0 lie on either side of the half unit that knocks a zombie down. A stunned
// one goes down even from 0.3.
TEST_F(UnitBaseTest, ZombiesLandKnockedDownAfterALongFallOrWhenStunnedTheHeroNever) {
    struct Case {
        std::string name;
        bool isHero;
        float height;  // above the ground when let go
        bool stunned;  // by a hit with a long stop delay
        bool knockedDown;
    };
    const std::vector<Case> cases = {
        {"zombie, short fall", false, 0.3f, false, false},
        {"zombie, fall over half a unit", false, 1.0f, false, true},
        {"stunned zombie, short fall", false, 0.3f, true, true},
        {"hero, long fall", true, 1.0f, false, false},
    };
    Drive(zombie);
    float shift = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UnitBase* unit = c.isHero ? static_cast<UnitBase*>(hero) : zombie;
        const float at = X + 5.0f + shift;
        Box("BG_COLL", at - 5.0f, -0.5f, 10.0f, 0.5f);
        auto* support = Box("BG_COLL", at - 0.5f, 0.0f, 1.0f, c.height);  // taken away under it
        Place(unit, {at, c.height, 0.0f}, DIR::Right);
        // Puts the unit back to idle with full hit points after the previous case.
        unit->Init();
        Frames(2);
        ASSERT_EQ(unit->MainState, UNITACTION::idle);
        // The delay of 5 s far outlasts the fall, so the zombie is still stunned when it lands.
        if (c.stunned) unit->Damage(1, 5.0f);
        support->SetActive(false);
        // A stunned unit waits in stop and the others in idle, so leaving both shows that the fall
        // has begun.
        ASSERT_TRUE(Until([&] { return unit->MainState != UNITACTION::idle && unit->MainState != UNITACTION::stop; }));
        ASSERT_TRUE(Until([&] { return unit->FloorNum == 0 && Shown(unit).y == 0.0f; }));
        if (c.knockedDown) {
            EXPECT_EQ(unit->MainState, UNITACTION::stop);
            EXPECT_FALSE(unit->Down()) << "cleared on landing";
            // The zombie gets up between 1.4 s and 1.6 s after landing, also when stunned: the
            // landing replaces what was left of the 5 s delay.
            Frames(84);  // 1.4 s
            EXPECT_EQ(unit->MainState, UNITACTION::stop);
            Frames(12);  // 1.6 s
        }
        EXPECT_EQ(unit->MainState, UNITACTION::idle);
        shift += 40.0f;
    }
}

TEST_F(UnitBaseTest, AStateEqualToTheCurrentOneChangesNothing) {
    Drive(zombie);
    auto* ani = zombie->sc_UnitAnimation.get();
    ASSERT_NE(ani, nullptr) << "the zombie finds its animation driver";
    // The rig has no ground until a test builds it, so the zombie keeps falling through all the
    // checks below.
    Place(zombie, {X, 3.0f, 0.0f}, DIR::Right);  // falling, nothing below yet
    Frames(10);
    ASSERT_EQ(zombie->MainState, UNITACTION::fall);
    const float added = zombie->FallSpeedAdd;
    // The speed must have grown already, or the check that it is not reset would pass on a plain
    // 0.
    ASSERT_GT(added, 0.0f);
    ani->PlayNum = -7;  // no clip: a replay would set it
    zombie->MainStateChange(UNITACTION::fall, ANIMATIONLIST::baseAni);
    EXPECT_FLOAT_EQ(zombie->FallSpeedAdd, added) << "the fall speed is not reset";
    EXPECT_EQ(ani->PlayNum, -7) << "the fall animation is not replayed";
    zombie->MainStateChange(UNITACTION::run, ANIMATIONLIST::baseAni);
    EXPECT_EQ(zombie->MainState, UNITACTION::fall) << "no running in the air";
    // Unlike run, down is accepted in the air. No frame runs before the checks, so they see what
    // the change itself did.
    zombie->MainStateChange(UNITACTION::down, ANIMATIONLIST::baseAni);
    EXPECT_EQ(zombie->MainState, UNITACTION::down);
    EXPECT_FLOAT_EQ(zombie->FallSpeedAdd, 0.0f) << "a new fall starts slow";
    EXPECT_NE(ani->PlayNum, -7) << "and plays its animation";
}

// A hit that brings the hit points to 0 leaves the state at idle: Damage starts neither a stop nor
// the death, which is a separate call to Death.
TEST_F(UnitBaseTest, DamageStopsForItsDelayUnlessItKillsOrHasNoDelay) {
    struct Case {
        std::string name;
        int damage;
        float stopDelay;
        UNITACTION state;  // right after the hit
    };
    const std::vector<Case> cases = {
        {"no delay: hit points only", 3, 0.0f, UNITACTION::idle},
        {"stopped for the delay", 3, 0.5f, UNITACTION::stop},
        {"brought to 0", 10, 0.5f, UNITACTION::idle},
    };
    Ground();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place(zombie, {X, 0.0f, 0.0f}, DIR::Right);
        // Restores the hit points, so each case counts down from the full Hp and not from what the
        // last hit left.
        zombie->Init();
        zombie->Damage(c.damage, c.stopDelay);
        EXPECT_EQ(zombie->CurrentHp, zombie->Hp - c.damage);
        EXPECT_EQ(zombie->MainState, c.state);
        Frames(36);  // 0.6 s
        EXPECT_EQ(zombie->MainState, UNITACTION::idle);
    }
    zombie->Death();
    // Asks for idle 0.1 s after the death. The 12 frames run to 0.2 s, well past the moment the
    // change falls due.
    zombie->co_MainChange = zombie->KX_StartCoroutine(zombie->IE_MainStateChange(UNITACTION::idle, 0.1f));
    Frames(12);
    EXPECT_EQ(zombie->MainState, UNITACTION::death) << "a delayed change never overrides death";
    EXPECT_FALSE(zombie->GetComponent<rt::BoxCollider>()->enabled());
}

TEST_F(UnitBaseTest, AttackAndOverlayTimingWaitGameTimeAndTheNewestRequestWins) {
    // Both pointers are followed below, so a missing one has to end the test here.
    ASSERT_TRUE(hero->sc_UnitAnimation && hero->sc_UnitAnimation->sc_Ani);
    const rt::Animator& animator = *hero->sc_UnitAnimation->sc_Ani;
    // The flag and the weight of layer 1 change within the call, before any frame runs.
    hero->SetAttackState(true, 1.0f);
    EXPECT_TRUE(hero->isAttack());
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 1.0f);
    // The delay is counted in stepped frames: still attacking after 6, over after 13, about 0.22
    // s.
    hero->co_Attack = hero->KX_StartCoroutine(hero->IE_AttackState(false, 0.0f, 0.2f));
    Frames(6);
    EXPECT_TRUE(hero->isAttack()) << "0.1 s in";
    Frames(7);
    EXPECT_FALSE(hero->isAttack()) << "past 0.2 s";
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.0f);

    hero->SetLayerWeight(1.0f, 0.2f);
    hero->SetLayerWeight(0.5f);
    // Runs 0.25 s, past the time when the cancelled weight of 1 would have arrived.
    Frames(15);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.5f) << "the weight set at once cancels the pending one";
    hero->SetLayerWeight(0.8f, 0.2f);
    Frames(6);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.5f);
    Frames(8);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.8f);
}

TEST_F(UnitBaseTest, APooledUnitPlacedWhileHiddenAppearsWhereItWasPut) {
    zombie->gameObject()->SetActive(false);
    // No ground is built here and Drive is not called, so the height of 1.5 has to survive the
    // first frames unchanged.
    zombie->SetUnitPos({X + 3.0f, 1.5f, 0.0f});
    EXPECT_FALSE(zombie->KX_StartCoroutine(zombie->IE_Hide(0.1f)).running()) << "no sequence on a hidden unit";
    zombie->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(zombie->UnitPos, glm::vec3(X + 3.0f, 1.5f, 0.0f));
    EXPECT_EQ(Shown(zombie), glm::vec3(X + 3.0f, 1.5f, 0.0f));
    // A height of 1.5 counts as floor 1, while the ground at 0 is floor 0.
    EXPECT_EQ(zombie->FloorNum, 1);
}

}  // namespace
