// Zombies on the hunt: whom they notice, where they attack, how much each kind hurts the hero at
// each difficulty, the self-destruction's blast, and the ways out of play that are no death.
#include "core/UnitInfo.hpp"
#include "units/UnitNpc.hpp"

#include "support/EnumPrint.hpp"
#include "units/ZombieRig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using UNITACTION = EnumList::UNITACTION;
using ZOMBIEATTACK = EnumList::ZOMBIEATTACK;

// Spawns zombies from their real templates at an offset from the hero, lets frames run and reads
// the outcome from public state: hit points lost, positions, flags, and what the recording icons
// and the kill counter gathered. The hero, his spot at kHeroX and the floor come from the base
// rig. Stage, difficulty, pools and walls have to be set before the zombie they concern is
// spawned, because spawning already runs a frame. Loops share one stage, so a zombie still in play
// is deactivated before the next case, or it would go on hunting there.
class ZombieChaseTest : public ZombieRig {
protected:
    // The division is cut to whole frames and one is added, so at least the asked time passes.
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame) + 1); }
    // Steps until the hero loses hit points; the first loss, or 0 when none came.
    int FirstHit(double seconds) {
        const int before = hero->CurrentHp;
        // The result of Until can be dropped: after a timeout the hit points are unchanged and the
        // subtraction gives 0.
        Until([&] { return hero->CurrentHp != before; }, seconds);
        return before - hero->CurrentHp;
    }
};

TEST_F(ZombieChaseTest, AZombieNoticesUpToItsSightToItsLeftAndSixToItsRightOnItsOwnStorey) {
    // Bottom 2.5 plus thickness 0.5 puts the top at 3.0, the height at which the last two cases
    // stand.
    Box("BG_COLL", -40.0f, 2.5f, 100.0f, 0.5f);  // the floor of storey 2
    struct Case {
        // A positive offset puts the hero to the zombie's left, where sight ends at 2: 1.5 chases,
        // 2.5 does not. A negative one puts him to its right, where it ends at 6: -5.5 chases,
        // -6.5 does not.
        float offset;  // zombie's x less the hero's
        float y;
        bool chases;
    };
    // Zombie_000 sees 2 to its left.
    const std::vector<Case> cases = {{1.5f, 0.0f, true},   {2.5f, 0.0f, false}, {-5.5f, 0.0f, true},
                                     {-6.5f, 0.0f, false}, {1.5f, 3.0f, false}, {-3.0f, 3.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.offset) + ", height " + std::to_string(c.y));
        UnitZombie* zombie = Zombie(0, kHeroX + c.offset, c.y);
        Seconds(0.5);
        const float moved = std::abs(zombie->UnitPos.x - (kHeroX + c.offset));
        EXPECT_EQ(zombie->bPlayerFind, c.chases);
        // At a run speed of about 1.2, half a second covers about 0.6, so 0.3 parts a chase from
        // standing still.
        EXPECT_EQ(moved > 0.3f, c.chases) << "moved " << moved;
        if (c.chases) {
            // The distance moved has no sign, so only this check catches a zombie that runs the
            // wrong way.
            EXPECT_LT(std::abs(zombie->UnitPos.x - kHeroX), std::abs(c.offset)) << "toward the hero";
        }
        zombie->gameObject()->SetActive(false);
    }
}

TEST_F(ZombieChaseTest, EachKindHurtsTheHeroWithItsPowerAtEveryDifficulty) {
    const auto table = library.Load<UnitInfo>("Info/Zombie_Easy");
    constexpr std::array<int, 4> kPower{0, 12, 23, 41};
    // Hand, Jump and JumpCutter.
    for (const int kind : {0, 3, 4}) {
        for (int lv = 0; lv < 4; ++lv) {
            SCOPED_TRACE("Zombie_00" + std::to_string(kind) + " level " + std::to_string(lv));
            // The level must be set before the spawn, since the zombie takes its power from the
            // stage and difficulty in force then.
            Level(6, lv);
            hero->Def = 2;
            UnitZombie* zombie = Zombie(kind, kHeroX - 1.8f);
            // Row 3 belongs to stage 6, as two stages share a row: 6 / 2 = 3. The difficulty then
            // adds a fixed amount to both ends of the range.
            const int low = static_cast<int>(table->Power[3].x) + kPower[lv];
            const int high = static_cast<int>(table->Power[3].y) + kPower[lv];
            const int loss = FirstHit(3.0);
            // The hero's armor of 2 comes off the power, but a hit never drops below the minimum
            // for the difficulty, so both bounds are raised to it.
            EXPECT_GE(loss, std::max(low - 2, Info::GetDamageMin(lv)));
            EXPECT_LE(loss, std::max(high - 2, Info::GetDamageMin(lv)));
            zombie->gameObject()->SetActive(false);
            Seconds(0.2);  // the hero's short invulnerability passes
        }
    }
}

TEST_F(ZombieChaseTest, AZombieAttacksOnlyInItsOwnBlock) {
    auto* blocks = rt::GameObject::Create("Blocks")->AddComponent<TwoBlocks>();
    manager->sc_MapCombineCheck = blocks;
    // A wall too high to step up, the zombie pressed to it with the hero within its reach beyond.
    Box("BG_WALL", kHeroX - 0.45f, 0.0f, 0.1f, 2.5f);
    for (const bool wallBetween : {false, true}) {
        SCOPED_TRACE(wallBetween ? "another block" : "the same block");
        // The zombie stands at 1.2 and the hero at 2.0. A cut at 1.6 gives them blocks 0 and 1,
        // while a cut at -100 leaves both in block 1. The solid wall is there in both cases, so
        // the block alone decides.
        blocks->wallX = wallBetween ? kHeroX - 0.4f : -100.0f;
        UnitZombie* zombie = Zombie(0, kHeroX - 0.8f);
        EXPECT_EQ(FirstHit(2.0) > 0, !wallBetween);
        zombie->gameObject()->SetActive(false);
        Seconds(0.2);
    }
}

TEST_F(ZombieChaseTest, ARunZombieChasesButNeverAttacks) {
    UnitZombie* zombie = Zombie(2, kHeroX - 3.0f);
    ASSERT_EQ(zombie->AttackType, ZOMBIEATTACK::Run);
    // With no hit to stop it early, this runs the full four seconds, which is also the time the
    // zombie has to arrive.
    EXPECT_EQ(FirstHit(4.0), 0);
    EXPECT_LT(std::abs(zombie->UnitPos.x - kHeroX), 1.5f) << "it came to him";
    EXPECT_FALSE(zombie->bAttack);
}

TEST_F(ZombieChaseTest, ASelfDestructionTakesItsShareOfTheHerosHealthPastHisArmorAndPaysOutOnce) {
    // Both blasts are pooled before any zombie explodes, because a zombie's BoomNum may be 1 or 2.
    Pool("SkillMesh_ZombieBoom_01", "Prefab/Chr/SkillMesh_ZombieBoom_01");
    Pool("SkillMesh_ZombieBoom_02", "Prefab/Chr/SkillMesh_ZombieBoom_02");
    struct Case {
        int kind;
        float share;
    };
    for (const Case& c : {Case{5, 0.3f}, Case{6, 0.2f}}) {
        SCOPED_TRACE(c.kind);
        hero->Hp = hero->CurrentHp = 1000;
        // Armor of 40 would cut a 300 point blast to 260, so a loss of at least the full share
        // shows that it was ignored.
        hero->Def = 40;
        const std::size_t paid = icons->money.size();
        const int kills = manager->StageKillCount;
        UnitZombie* zombie = Zombie(c.kind, kHeroX - 1.5f);
        const int loss = [&] {
            const int before = hero->CurrentHp;
            Until([&] { return hero->CurrentHp != before; }, 3.0);
            return before - hero->CurrentHp;
        }();
        const int share = static_cast<int>(1000 * c.share);
        EXPECT_GE(loss, share);
        EXPECT_LE(loss, share + 10);
        EXPECT_TRUE(Out(zombie));
        // The icons keep their records from case to case, so the pay-out is counted from the size
        // noted before the spawn.
        EXPECT_EQ(icons->money.size(), paid + 1);
        EXPECT_EQ(manager->StageKillCount, kills + 1);
        Seconds(1.0);  // the blast goes back to its pool
    }
}

TEST_F(ZombieChaseTest, LeftFarBehindOrFallenOutOfTheStageAZombieGoesWithoutADeath) {
    int deaths = 0;
    // This zombie and the kept one, at 24.5 and 23.5, bracket the distance at which a zombie is
    // taken out of play.
    UnitZombie* behind = Zombie(0, kHeroX - 24.5f);
    behind->Event_AddDeath([&] { ++deaths; });
    UnitZombie* kept = Zombie(0, kHeroX - 23.5f);
    // Below the floor, after the hero: nothing under it.
    UnitZombie* falling = Zombie(0, kHeroX + 1.0f, -1.0f);
    falling->bPlayerFind = true;
    falling->Event_AddDeath([&] { ++deaths; });
    Seconds(0.2);
    EXPECT_TRUE(Out(behind));
    EXPECT_FALSE(Out(kept));
    EXPECT_FALSE(Out(falling));
    EXPECT_EQ(falling->MainState, UNITACTION::fall);
    Seconds(1.5);
    EXPECT_TRUE(Out(falling));
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(icons->money.empty());
    EXPECT_EQ(manager->StageKillCount, 0);
}

TEST_F(ZombieChaseTest, ALungeStoppedByAWallEndsWithItsAttack) {
    Box("BG_WALL", kHeroX - 0.45f, 0.0f, 0.1f, 2.5f);
    UnitZombie* zombie = Zombie(3, kHeroX - 1.2f);
    ASSERT_EQ(zombie->AttackType, ZOMBIEATTACK::Jump);
    // Waiting for the attack to begin comes first; otherwise the next wait would succeed at once
    // on a zombie that had not leapt yet.
    ASSERT_TRUE(Until([&] { return zombie->bAttack; }, 3.0)) << "it leaps at the hero beyond the wall";
    ASSERT_TRUE(Until([&] { return !zombie->bAttack; }, 2.0));
    EXPECT_FALSE(zombie->bAttackMove) << "no lunge left running, so the next attack can lunge again";
}

TEST_F(ZombieChaseTest, AFastScriptedMoveStopsAtItsGoal) {
    // Five to the hero's right is beyond the zombie's sight of 2 to its left, so no chase disturbs
    // the scripted move.
    UnitZombie* zombie = Zombie(0, kHeroX + 5.0f);
    const glm::vec3 goal = zombie->UnitPos + glm::vec3(1.2f, 0.0f, 0.0f);
    // At 60 frames a second, speed 30 covers 0.5 a frame: plain steps would go 0.5, 1.0, 1.5 and
    // pass a goal 1.2 away.
    zombie->SetOrderMove(zombie->UnitPos, goal, {30.0f, 30.0f, 30.0f});
    ASSERT_TRUE(Until([&] { return zombie->MainState == UNITACTION::idle; }, 1.0));
    EXPECT_NEAR(zombie->UnitPos.x, goal.x, 0.05f);
    // A second look half a second later catches a zombie that reached the goal but kept sliding.
    Seconds(0.5);
    EXPECT_NEAR(zombie->UnitPos.x, goal.x, 0.05f);
}

TEST_F(ZombieChaseTest, AZombieGoesForASurvivorNearerThanTheHeroAndHurtsHim) {
    const auto prefab = library.LoadTemplate("Prefab/Chr/Npc_001");
    ASSERT_TRUE(prefab);
    auto* npc = rt::Instantiate(*prefab, {kHeroX + 8.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0))->GetComponent<UnitNpc>();
    npc->Hp = npc->CurrentHp = 1000;
    npc->bUpdate = true;  // in its window, where hits count, while the NPCs are held
    // The survivor is 1.5 to the zombie's right, within its sight of 6, and the hero 6.5 to its
    // left, beyond its sight of 2.
    UnitZombie* zombie = Zombie(0, kHeroX + 6.5f);
    ASSERT_TRUE(Until([&] { return npc->CurrentHp < 1000; }, 3.0));
    EXPECT_GE(1000 - npc->CurrentHp, zombie->Power_Min);
    EXPECT_LE(1000 - npc->CurrentHp, zombie->Power_Max);
    EXPECT_EQ(HeroLoss(), 0);
    EXPECT_EQ(zombie->Dir, EnumList::DIR::Right) << "it turned to the survivor, away from the hero";
}

}  // namespace
