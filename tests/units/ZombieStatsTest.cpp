// A zombie's hit points and attack from the real stage table by stage and difficulty, its
// template's modifiers in their order, a named zombie, and the real templates' kinds.
#include "core/UnitInfo.hpp"

#include "support/EnumPrint.hpp"
#include "units/ZombieRig.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using ZOMBIETYPE = EnumList::ZOMBIETYPE;
using ZOMBIEATTACK = EnumList::ZOMBIEATTACK;

// Compares the numbers a freshly spawned zombie carries with the stage table they are derived
// from. Level picks the table row and the difficulty, spawning or re-enabling a zombie works its
// stats out, and modifiers or a name then change them. Level therefore has to come before Zombie.
// Where the exact figure depends on the table, a plain zombie spawned at the same level serves as
// the yardstick.
class ZombieStatsTest : public ZombieRig {
protected:
    // The base rig, and with it the library, is built before this member, so loading here is
    // possible. A failed load leaves it null.
    std::shared_ptr<UnitInfo> table = library.Load<UnitInfo>("Info/Zombie_Easy");
};

TEST_F(ZombieStatsTest, TheStageTableRowOfTheStagePairIsScaledByTheDifficulty) {
    ASSERT_TRUE(table);
    // Two stages share a row, so stage 39, the highest in the loop, reads row 39 / 2 = 19 and
    // needs 20 rows.
    ASSERT_GE(table->Hp.size(), 20u) << "rows for at least 40 stages";
    ASSERT_EQ(table->Power.size(), table->Hp.size());
    // Indexed by difficulty: the power figure is added to the table's value, the hit-point figure
    // multiplies it.
    constexpr std::array<int, 4> kPower{0, 12, 23, 41}, kHp{1, 3, 10, 20};
    for (const int stage : {0, 1, 7, 39}) {
        for (int lv = 0; lv < 4; ++lv) {
            SCOPED_TRACE("stage " + std::to_string(stage) + " level " + std::to_string(lv));
            Level(stage, lv);
            const UnitZombie* zombie = Zombie(0, 10.0f);
            // Integer division pairs the stages: 0 and 1 read row 0, 7 reads row 3, 39 reads row
            // 19.
            const auto row = static_cast<std::size_t>(stage / 2);
            EXPECT_EQ(zombie->Power_Min, static_cast<int>(table->Power[row].x) + kPower[lv]);
            EXPECT_EQ(zombie->Power_Max, static_cast<int>(table->Power[row].y) + kPower[lv]);
            EXPECT_EQ(zombie->Hp, table->Hp[row] * kHp[lv]);
            EXPECT_EQ(zombie->CurrentHp, zombie->Hp);
            EXPECT_NEAR(zombie->MoveSpeed, 1.2f, 0.11f + 1e-5f) << "run speed of the template, give or take";
        }
    }
}

TEST_F(ZombieStatsTest, AStageBeyondTheTableTakesItsLastRow) {
    // Row 499 does not exist. Difficulty 0 adds no power and multiplies hit points by 1, so the
    // last row can be compared as it stands.
    Level(999, 0);
    const UnitZombie* zombie = Zombie(0, 10.0f);
    EXPECT_EQ(zombie->Hp, table->Hp.back());
    EXPECT_EQ(zombie->Power_Max, static_cast<int>(table->Power.back().y));
}

TEST_F(ZombieStatsTest, ModifiersApplyInTheirListOrder) {
    // Stage 0 at the hardest level: 8 x 20 = 160 hit points.
    struct Case {
        std::vector<ZOMBIETYPE> list;
        int hp, weakPoint, finishHp, cash, powerAdd;
        float sight;
    };
    // Each modifier works on the hit points left by those before it. FinshMode_1 takes 40% of 160
    // = 64 and keeps it when Hp_1_5 then adds 240 to reach 400. With Hp_0_1 first, 160 grows to
    // 240 and FinshMode_0 takes half of that, 120. Power modifiers simply add up.
    const std::vector<Case> cases = {
        {{ZOMBIETYPE::WeakPoint_Hammer_0, ZOMBIETYPE::Hp_1_0}, 320, 16, 0, 1, 0, 2.0f},
        {{ZOMBIETYPE::Hp_1_0, ZOMBIETYPE::WeakPoint_Hammer_1}, 320, 32, 0, 1, 0, 2.0f},
        {{ZOMBIETYPE::FinshMode_1, ZOMBIETYPE::Hp_1_5}, 400, 0, 64, 3, 0, 2.0f},
        {{ZOMBIETYPE::Hp_0_1, ZOMBIETYPE::FinshMode_0}, 240, 0, 120, 1, 0, 2.0f},
        {{ZOMBIETYPE::Power_0_5, ZOMBIETYPE::Power_3_0, ZOMBIETYPE::Sight_4_0}, 160, 0, 0, 1, 35, 4.0f},
        {{ZOMBIETYPE::Hp_3_0, ZOMBIETYPE::Power_1_5, ZOMBIETYPE::Sight_1_0}, 640, 0, 0, 1, 15, 1.0f},
    };
    Level(0, 3);
    const UnitZombie* plain = Zombie(0, 10.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.list));
        UnitZombie* zombie = Zombie(0, 10.0f);
        // The list is read on enabling, so the zombie is switched off, given its list and switched
        // on again. The stats start afresh from the table then, so nothing from the first enable
        // is counted twice.
        zombie->gameObject()->SetActive(false);
        zombie->ZombieStrong = c.list;
        zombie->gameObject()->SetActive(true);  // modifiers are taken at every enable
        EXPECT_EQ(zombie->Hp, c.hp);
        EXPECT_EQ(zombie->CurrentHp, c.hp);
        EXPECT_EQ(zombie->WeakPoint_Damage, c.weakPoint);
        EXPECT_EQ(zombie->bFinishMode, c.finishHp > 0);
        // Without a finishing modifier the threshold has no expected value, so only the flag is
        // checked.
        if (c.finishHp > 0) {
            EXPECT_EQ(zombie->FinishModeStartHp, c.finishHp);
        }
        EXPECT_EQ(zombie->FinishDeath_CashCount, c.cash);
        EXPECT_EQ(zombie->Power_Min, plain->Power_Min + c.powerAdd);
        EXPECT_EQ(zombie->Sight, c.sight);
    }
}

TEST_F(ZombieStatsTest, ANamedZombieHasThreeTimesTheHitPointsFiveMorePowerAndSpeedTwoBeforeItsModifiers) {
    Level(4, 1);
    const UnitZombie* plain = Zombie(0, 10.0f);
    UnitZombie* named = Zombie(0, 10.0f);
    named->SetNamed();
    EXPECT_EQ(named->Hp, plain->Hp * 3);
    EXPECT_EQ(named->Power_Min, plain->Power_Min + 5);
    EXPECT_EQ(named->Power_Max, plain->Power_Max + 5);
    EXPECT_EQ(named->MoveSpeed, 2.0f);
    // The tough template doubles its hit points and adds 5 on top; its Hp_0_1 would be doubled too.
    const UnitZombie* tough = Zombie(7, 10.0f);
    UnitZombie* toughNamed = Zombie(7, 10.0f);
    toughNamed->SetNamed();
    EXPECT_EQ(tough->Hp, plain->Hp * 2);
    // Naming triples and the template doubles, so 3 x 2 = 6; the power gains are added, 5 + 5 =
    // 10.
    EXPECT_EQ(toughNamed->Hp, plain->Hp * 6);
    EXPECT_EQ(toughNamed->Power_Min, plain->Power_Min + 10);
}

TEST_F(ZombieStatsTest, EveryAttackKindHasATemplateWithAnAttackBoxAndBoomZombiesPickTheirBlast) {
    std::set<ZOMBIEATTACK> kinds;
    bool finishing = false;
    for (int kind = 0; kind <= 8; ++kind) {
        SCOPED_TRACE(kind);
        const UnitZombie* zombie = Zombie(kind, 10.0f);
        kinds.insert(zombie->AttackType);
        finishing = finishing || zombie->bFinishMode;
        EXPECT_GT(zombie->AttackBoxSize.x, 0.0f);
        EXPECT_GT(zombie->AttackBoxSize.y, 0.0f);
        // Stops the test here when the point is missing, because the reach below is read through
        // it.
        ASSERT_TRUE(zombie->tm_AttackPoint);
        // The box, carried by the lunge, reaches a hero standing at the far end of its reach.
        const float lunge = zombie->AttackType == ZOMBIEATTACK::Jump         ? (zombie->MoveSpeed_Walk - 1.0f) * 0.4f
                            : zombie->AttackType == ZOMBIEATTACK::JumpCutter ? zombie->AttackMoveSpeed * 0.2f
                                                                             : 0.0f;
        const float reachEnd = zombie->tm_AttackPoint->localPosition().x + zombie->AttackBoxSize.x + lunge;
        // Touching the hero's near side is enough, so half his width, 0.4 x 0.5 = 0.2, counts
        // toward the reach. A shortfall would mean a zombie that starts attacks which cannot land.
        EXPECT_GE(reachEnd + hero->Size.x * 0.5f, zombie->AttackDist);
        if (zombie->AttackType == ZOMBIEATTACK::Boom) {
            EXPECT_EQ(zombie->BoomNum, zombie->EquipWeapon == EnumList::EQUIPWEAPON::Gun_0 ? 1 : 2);
        }
    }
    // Nine templates share five attack kinds; the set drops the repeats.
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_TRUE(finishing);
}

}  // namespace
