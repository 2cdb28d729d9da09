// What zombies take: hits with the weak point, stuns, burning and lightning ticks, electric
// floors, kills, the finishing window and the pay-out of a death, told to the markers once.
#include "support/EnumPrint.hpp"
#include "units/ZombieRig.hpp"

#include <gtest/gtest.h>

namespace {

using UNITACTION = EnumList::UNITACTION;
using ZOMBIETYPE = EnumList::ZOMBIETYPE;

// Strikes zombies directly through their damage methods, without the hero attacking, and checks
// hit points, state, the death callback and what the icons recorded. Target supplies a zombie out
// of the hero's notice with round hit points, so each expected loss can be worked out by hand.
// Timed effects are checked on both sides of the moment they fall due. The death counter and the
// icon records last for a whole test, so loops compare against a value noted earlier or read a
// known entry.
class ZombieDamageTest : public ZombieRig {
protected:
    // A zombie far enough from the hero to stand still, with the given hit points.
    UnitZombie* Target(int hp, int kind = 0) {
        // The hero stands at 2, which is 10 to the zombie's left and far beyond its sight.
        UnitZombie* zombie = Zombie(kind, 12.0f);
        zombie->Hp = zombie->CurrentHp = hp;
        // The health bar's fraction for one hit point; it has to follow the replaced maximum or
        // the bar would show a wrong share.
        zombie->HpAmount = 1.0f / static_cast<float>(hp);
        zombie->Event_AddDeath([this] { ++deaths; });
        return zombie;
    }
    // Runs one frame more than the whole frames in s, so Seconds(0.0) still steps once.
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame) + 1); }
    int deaths = 0;
};

TEST_F(ZombieDamageTest, TheWeakPointAddsToEveryHitAndTick) {
    struct Case {
        const char* what;
        std::function<void(UnitZombie&)> hit;
        double seconds;
        int loss;
    };
    // The weak point's 3 joins each hit and tick: 4 + 3 = 7 for the shot, 2 + 3 = 5 for a burn
    // tick, 6 x (4 + 3) = 42 for lightning. Two lightning runs side by side would take 84, so 42
    // shows that the second start replaces the first.
    const std::vector<Case> cases = {
        {"a gun hit", [](UnitZombie& z) { z.Damage(0.0f, 4, 0.0f); }, 0.0, 7},
        {"one burn tick", [](UnitZombie& z) { z.OnFireDamage(2, 0.5f); }, 0.6, 5},
        {"two burn ticks", [](UnitZombie& z) { z.OnFireDamage(2, 0.5f); }, 1.1, 10},
        {"six lightning ticks and no more", [](UnitZombie& z) { z.OnLightingDamage(4, 0.1f, 0.0f); }, 2.0, 42},
        {"lightning started again counts afresh", [](UnitZombie& z) {
             z.OnLightingDamage(4, 0.1f, 0.0f);
             z.OnLightingDamage(4, 0.1f, 0.0f);
         }, 2.0, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnitZombie* zombie = Target(1000);
        // Set on the live zombie, since enabling it works out the weak point anew from its
        // modifiers.
        zombie->WeakPoint_Damage = 3;
        c.hit(*zombie);
        Seconds(c.seconds);
        EXPECT_EQ(1000 - zombie->CurrentHp, c.loss);
        zombie->gameObject()->SetActive(false);
    }
    // The first entry comes from the gun hit, the first case, as the record grows through the
    // whole loop.
    EXPECT_EQ(icons->damage.front(), 4) << "the number shown is the hit without the weak point";
}

TEST_F(ZombieDamageTest, ABurnLastsUntilDeathAndTheDeathPaysOutOnce) {
    UnitZombie* zombie = Target(10);
    zombie->OnFireDamage(3, 0.2f);
    Seconds(0.7);
    EXPECT_FALSE(Out(zombie)) << "three ticks leave 1";
    // The fourth tick falls at 0.8 s, between the two checks, and takes the last hit point.
    Seconds(0.2);
    EXPECT_TRUE(Out(zombie));
    // Late hits and kills on the dead zombie change nothing.
    zombie->Damage(0.0f, 5, 0.0f);
    zombie->DamageKill();
    zombie->Death();
    // A second more gives a leftover burn tick or a repeated death time to show up in the counts.
    Seconds(1.0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(icons->money, std::vector<int>{1});
    EXPECT_TRUE(icons->cash.empty());
    EXPECT_EQ(manager->StageKillCount, 1);
}

TEST_F(ZombieDamageTest, OnlyAStunningZombieIsStoppedOrHurtByAnElectricFloor) {
    for (const bool stun : {true, false}) {
        SCOPED_TRACE(stun ? "stuns" : "never stuns");
        UnitZombie* zombie = Target(100);
        zombie->StunActive = stun;
        zombie->Damage(0.0f, 10, 0.5f);
        EXPECT_EQ(zombie->MainState == UNITACTION::stop, stun);
        Seconds(0.6);
        EXPECT_NE(zombie->MainState, UNITACTION::stop) << "back after the stop delay";
        zombie->OnElectricDamage(20, 0.5f);
        // The first hit leaves 90 either way; the floor's 20 comes off only where the zombie can
        // be stunned.
        EXPECT_EQ(zombie->CurrentHp, stun ? 70 : 90);
        zombie->gameObject()->SetActive(false);
    }
}

TEST_F(ZombieDamageTest, AZombieAnElectricFloorLeftWithoutHitPointsStillDiesToAKill) {
    UnitZombie* zombie = Target(5);
    zombie->OnElectricDamage(10, 0.5f);
    EXPECT_FALSE(Out(zombie)) << "an electric floor ends no life by itself";
    // A kill that first asked for hit points left would pass this zombie by and leave it standing.
    zombie->DamageKill();
    EXPECT_TRUE(Out(zombie));
    EXPECT_EQ(deaths, 1);
}

TEST_F(ZombieDamageTest, ADelayedKillComesAfterItsDelay) {
    UnitZombie* zombie = Target(100);
    zombie->DamageKill(0.5f);
    Seconds(0.4);
    EXPECT_FALSE(Out(zombie));
    Seconds(0.2);
    EXPECT_TRUE(Out(zombie));
    EXPECT_EQ(deaths, 1);
}

TEST_F(ZombieDamageTest, TheFinishingWindowOpensAtItsThresholdAndAKillInsideItPaysCash) {
    struct Case {
        int hit;
        bool open;
    };
    // FinshMode_1 with 100 hit points: 40 or less.
    for (const Case& c : {Case{59, false}, Case{60, true}, Case{75, true}}) {
        SCOPED_TRACE(c.hit);
        UnitZombie* zombie = Target(100);
        // Must follow Target, because the threshold is a share of the hit points held when the
        // modifier is applied.
        zombie->SetZombieStrong(ZOMBIETYPE::FinshMode_1);
        const int hints = icons->finishHints;
        zombie->Damage(0.0f, c.hit, 0.0f);
        EXPECT_EQ(zombie->FinishMode_Check(), c.open);
        EXPECT_EQ(icons->finishHints - hints, c.open ? 1 : 0);
        zombie->gameObject()->SetActive(false);
    }
    UnitZombie* zombie = Target(100);
    zombie->SetZombieStrong(ZOMBIETYPE::FinshMode_1);
    zombie->Damage(0.0f, 70, 0.0f);
    zombie->OnFinishModeStart();
    EXPECT_TRUE(zombie->isFinishMode());
    EXPECT_FALSE(zombie->FinishMode_Check()) << "open already";
    EXPECT_EQ(zombie->MainState, UNITACTION::stop);
    // The earlier 70 left 30, so this hit kills while the window is open, which adds the cash to
    // the money.
    zombie->Damage(0.0f, 50, 0.0f);
    EXPECT_TRUE(Out(zombie));
    EXPECT_EQ(icons->cash, std::vector<int>{3});
    EXPECT_EQ(icons->money, std::vector<int>{10});
}

TEST_F(ZombieDamageTest, AKnockBackReturnsAZombieThatNeverStunsToIdleWhenTheSlideEnds) {
    for (const bool stun : {true, false}) {
        SCOPED_TRACE(stun ? "stuns" : "never stuns");
        UnitZombie* zombie = Zombie(0, kHeroX + 3.0f);
        zombie->StunActive = stun;
        zombie->Hp = zombie->CurrentHp = 1000;
        zombie->OnDamageMove(kHeroX, 2.0f);
        Seconds(0.3);
        // After 0.3 s the zombie that can be stunned is still in damageMove, while the other has
        // already left that state by itself.
        EXPECT_EQ(zombie->MainState == UNITACTION::damageMove, stun);
        zombie->gameObject()->SetActive(false);
    }
}

TEST_F(ZombieDamageTest, AHitNearTheHeroBorrowsOneHealthBarThatGoesBackWithTheZombie) {
    UnitZombie* far = Target(100);
    far->Damage(0.0f, 10, 0.0f);
    EXPECT_EQ(icons->hpInits, 0) << "the hero is 10 away";
    UnitZombie* near = Zombie(0, kHeroX + 1.5f);
    near->Hp = near->CurrentHp = 100;
    near->HpAmount = 0.01f;
    near->Damage(0.0f, 25, 0.0f);
    near->Damage(0.0f, 25, 0.0f);
    EXPECT_EQ(icons->hpInits, 1);
    // Two hits of 25 leave 50, and 50 x 0.01 = 0.5; the second hit updates the bar borrowed by the
    // first.
    EXPECT_FLOAT_EQ(icons->hpAmount, 0.5f);
    near->gameObject()->SetActive(false);
    far->gameObject()->SetActive(false);
    // Both zombies were switched off, but only the near one had a bar to give back.
    EXPECT_EQ(icons->hpHides, 1);
}

}  // namespace
