// Survivors and hostile NPCs from their real templates on a small stage with the real hero: who
// follows whom, who stops where, who shoots whom and how hard, what a death means for the stage,
// and the statistics an NPC takes from the stage table.
#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/UnitInfo.hpp"
#include "core/UnitRoster.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitNpcInfo.hpp"
#include "units/UnitPlayer.hpp"

#include "support/EnumPrint.hpp"
#include "support/StageRig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using DIR = EnumList::DIR;
using NPCTYPE = EnumList::NPCTYPE;
using UNITACTION = EnumList::UNITACTION;
using ZOMBIETYPE = EnumList::ZOMBIETYPE;
using StatArray = InGameInfo::StatArray;

// NPC health bars as the NPCs ask for them (a bar is always free), and the ammunition markers.
class NpcBars : public FloatingIcons {
public:
    // inits is also the next bar's index: NpcHpInit returns it before raising it, so the first bar
    // is 0.
    int inits = 0, hides = 0, bulletCounts = 0, reloadRings = 0;
    // A share of hit points is never negative, so -1 means that no bar has been updated yet.
    float amount = -1.0f;
    void ShowIconBulletCount(rt::Transform* /*tm*/, float /*offsetY*/, int /*current*/, int /*total*/) override {
        ++bulletCounts;
    }
    void ShowIconGunLoad(rt::Transform* /*tm*/, float /*offsetY*/, int /*current*/, int /*total*/, float /*time*/) override {
        ++reloadRings;
    }
    int NpcHpInit(rt::Transform* /*tm*/, float /*sizeY*/) override { return inits++; }
    void NpcHpUpdate(int /*index*/, rt::Transform* /*tm*/, float /*sizeY*/, float a) override { amount = a; }
    void NpcHpHide(int /*index*/) override { ++hides; }
};

// One long floor from x = -40 to 60 with its top at y = 0, the real hero on it at x = 2, and the
// bars in place of the icon list. NPCs are added by each test through Npc, since where they stand
// relative to the hero decides what they do.
class NpcTest : public StageRig {
protected:
    static constexpr float kHeroX = 2.0f;
    // Far more than the shots in these tests can take, so the hero outlives them; with his Def at
    // 0 the loss can be compared with the gun's power.
    static constexpr int kHeroHp = 100000;

    NpcTest() {
        Box("BG_COLL", -40.0f, -0.5f, 100.0f, 0.5f);
        hero = AddHero();
        Play({kHeroX, 0.0f, 0.0f});
        hero->Hp = hero->CurrentHp = kHeroHp;
        hero->Def = 0;
        bars = rt::GameObject::Create("NpcBars")->AddComponent<NpcBars>();
        manager->sc_IconList = bars;
        manager->bNpcActive = true;
    }

    // Npc_00<num> at (x, y) walking by `move`, through its first frame.
    UnitNpc* Npc(int num, float x, DIR move, float y = 0.0f) {
        const auto prefab = library.LoadTemplate("Prefab/Chr/Npc_00" + std::to_string(num));
        // Throwing names the missing template and ends the test here, before the null prefab is
        // used below.
        if (!prefab) throw std::runtime_error("no NPC template " + std::to_string(num));
        auto* npc = rt::Instantiate(*prefab, {x, y, 0.0f}, glm::quat(1, 0, 0, 0))->GetComponent<UnitNpc>();
        // Set before the first frame, so that he already walks by it in that frame. The tests
        // change hit points, defence and weapons after Npc returns, on top of what the template
        // and that frame have set.
        npc->MoveType = move;
        Frames(1);
        return npc;
    }
    // Rounds down and adds a frame, so at least s seconds pass: with 60 frames a second, 0.5 gives
    // 31 frames. Checks close to a time limit need to leave room for that extra frame.
    void Seconds(double s, const std::function<void()>& each = {}) { Frames(static_cast<int>(s / kFrame) + 1, each); }
    // Compares pointers over the manager's own list for that side, so it shows both joining and
    // leaving, also for an NPC that is dead or switched off.
    bool Listed(const UnitNpc* npc, NPCTYPE side) const {
        for (int i = 0; i < manager->Units().GetNpcCount(side); ++i)
            if (manager->Units().GetNpc(side, i) == npc) return true;
        return false;
    }

    UnitPlayer* hero = nullptr;
    NpcBars* bars = nullptr;
};

TEST_F(NpcTest, AFollowerWalksAfterTheHeroAndStopsWithinOneUnitOfHim) {
    UnitNpc* survivor = Npc(1, kHeroX - 2.0f, DIR::Follow);
    hero->SetDIr(DIR::Right);
    Seconds(3.0, [&] { hero->Move(DIR::Right); });
    const float heroStop = hero->UnitPos.x;
    // With the hero past x = 5, a survivor who started at 0 has to walk more than 4 units to end
    // within one of him.
    ASSERT_GT(heroStop, kHeroX + 3.0f);
    // The hero stands still now, which gives the follower time to close the gap and settle into
    // idle.
    Seconds(3.0);
    EXPECT_LE(std::abs(survivor->UnitPos.x - heroStop), 1.0f);
    EXPECT_GT(survivor->UnitPos.x, kHeroX + 1.0f) << "he came all the way";
    EXPECT_EQ(survivor->MainState, UNITACTION::idle);
    EXPECT_EQ(manager->GetMode(), EnumList::MENU::GamePlay);
}

TEST_F(NpcTest, AFollowerWithinOneUnitStandsOnTheGroundButKeepsMovingInTheAir) {
    for (const bool airborne : {false, true}) {
        SCOPED_TRACE(airborne ? "in the air" : "on the ground");
        // At 0.8 he is already inside the one unit at which a follower stops, and facing left he
        // would move towards the hero.
        UnitNpc* survivor = Npc(1, kHeroX + 0.8f, DIR::Follow);
        survivor->SetDIr(DIR::Left);
        if (airborne) survivor->OnJump(DIR::Left);
        const float from = survivor->UnitPos.x;
        Frames(10);
        // One comparison serves both passes: more than 0.1 to the left is required in the air and
        // forbidden on the ground.
        EXPECT_EQ(survivor->UnitPos.x < from - 0.1f, airborne) << "moved " << from - survivor->UnitPos.x;
        survivor->gameObject()->SetActive(false);
    }
}

TEST_F(NpcTest, AWalkerStopsAtAWallHopsALowBumpAndJumpsAGap) {
    constexpr float kShelf = 0.3f;  // the gap lies between two shelves this high
    struct Case {
        std::string name;
        std::function<void(float at)> build;  // what stands ahead, from x = at
        float y;                              // where he walks
        bool passes;
    };
    // Wall, bump and gap are each 0.3 wide from x = at, so being past at + 0.3 means that he got
    // over it.
    const std::vector<Case> cases = {
        {"a wall", [&](float at) { Box("BG_COLL", at, 0.0f, 0.3f, 3.0f); }, 0.0f, false},
        {"a low bump", [&](float at) { Box("BG_COLL", at, 0.0f, 0.3f, 0.12f); }, 0.0f, true},
        {"a gap",
         [&](float at) {
             // The near shelf ends at x = at and the far one begins 0.3 further on; between them
             // the ground lies 0.3 lower, at y = 0.
             Box("BG_COLL", at - 3.0f, 0.0f, 3.0f, kShelf);
             Box("BG_COLL", at + 0.3f, 0.0f, 4.0f, kShelf);
         },
         kShelf, true},
    };
    float at = kHeroX + 2.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes of earlier cases stay on the stage, so each case builds 10 units further
        // right: at 14, 24 and 34.
        at += 10.0f;
        c.build(at);
        // The hero is brought along to one unit behind the walker's start, because an NPC too far
        // from him is outside its window.
        hero->SetUnitPos({at - 2.0f, 0.0f, 0.0f});
        Frames(2);
        UnitNpc* walker = Npc(1, at - 1.0f, DIR::Right, c.y);
        walker->StopDist = 100.0f;
        float lowest = walker->UnitPos.y;
        // The lowest point is gathered frame by frame, as a dip into the gap on the way would not
        // show in the final position. On the shelves the limit is 0.25, and the ground in the gap
        // is at 0.
        Seconds(2.0, [&] { lowest = std::min(lowest, walker->ShownPos().y); });
        EXPECT_EQ(walker->UnitPos.x > at + 0.3f, c.passes) << "at " << walker->UnitPos.x;
        EXPECT_GT(lowest, c.y - 0.05f) << "never down in anything";
        walker->gameObject()->SetActive(false);
    }
}

TEST_F(NpcTest, ASurvivorKilledLosesTheStage) {
    UnitNpc* survivor = Npc(1, kHeroX + 2.0f, DIR::None);
    survivor->Def = 0;
    // Index 0 is the one survivor on the list, and with Def 0 a hit of exactly his remaining
    // points is enough to kill. No frame runs before the checks, so the call itself must bring
    // about the death and the loss of the stage.
    manager->NpcDamage(NPCTYPE::Human, 0, survivor->CurrentHp, DIR::Left, false);
    EXPECT_FALSE(survivor->isLife());
    EXPECT_EQ(survivor->MainState, UNITACTION::death);
    EXPECT_EQ(manager->GetMode(), EnumList::MENU::YouDie);
    EXPECT_EQ(hero->CurrentHp, kHeroHp) << "the hero himself is unhurt";
}

TEST_F(NpcTest, AGunmanKilledByTheHeroDiesAsAFoeAndTheStageGoesOn) {
    struct Case {
        std::string name;
        bool hammer;
        float at;  // offset from the hero
    };
    // The hammer needs him close, at half a unit, while the shot is tried from 1.8 units away.
    const std::vector<Case> cases = {{"shot", false, 1.8f}, {"hammered", true, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both weapons have 40 as their lowest and highest power, so the gunman's points go 70,
        // 30, -10.
        hero->SetGunStat(0, 0, StatArray{40.0f, 40.0f, 0.1f, 500.0f, 0.0f});
        hero->SetHammerStat(0, StatArray{40.0f, 40.0f, 0.0f, 0.0f, 0.0f});
        hero->SetDIr(DIR::Right);
        UnitNpc* gunman = Npc(2, kHeroX + c.at, DIR::None);
        gunman->Hp = gunman->CurrentHp = 70;  // two hits: each swing knocks him back out of reach
        gunman->Def = 0;
        // Read anew for each case, because the count from the first gunman is still there for the
        // second.
        const int kills = manager->StageKillCount;
        // Without this, his absence from the list after death would prove nothing.
        ASSERT_TRUE(Listed(gunman, NPCTYPE::Enemy));
        // The attack is asked for again and again while waiting, since one call need not land a
        // hit; five seconds is the limit for both.
        ASSERT_TRUE(Until([&] { return !gunman->isLife(); }, 5.0, [&] {
            if (c.hammer)
                hero->OnHammer();
            else
                hero->Attack(0, DIR::None);
        }));
        EXPECT_EQ(gunman->MainState, UNITACTION::death);
        EXPECT_FALSE(Listed(gunman, NPCTYPE::Enemy)) << "off the manager's list";
        EXPECT_EQ(manager->StageKillCount, kills + 1);
        EXPECT_EQ(manager->GetMode(), EnumList::MENU::GamePlay) << "no loss";
        EXPECT_GT(hero->CurrentHp, 0);
        // The two checks lie about 0.2 seconds before and after kFoeDeathTime, so he may neither
        // vanish early nor stay long.
        Seconds(UnitNpc::kFoeDeathTime - 0.2);
        EXPECT_TRUE(gunman->gameObject()->activeSelf()) << "he lies a while";
        Seconds(0.4);
        EXPECT_FALSE(gunman->gameObject()->activeSelf()) << "then goes back to his pool";
    }
}

TEST_F(NpcTest, ABurningGunmanLosesThePowerEveryDelayUntilHeDies) {
    manager->bNpcActive = false;  // he holds still, in his window
    UnitNpc* gunman = Npc(2, kHeroX + 3.0f, DIR::None);
    gunman->bUpdate = true;
    gunman->Hp = gunman->CurrentHp = 70;
    gunman->Def = 0;
    gunman->OnFireDamage(30, 0.5f);
    // One reading each half second from the moment he is lit: 70, 40, 10, then -20 shown as 0. The
    // first is taken before any frame has run, so being set on fire costs nothing in itself.
    const std::vector<int> expected{70, 40, 10, 0, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::max(gunman->CurrentHp, 0), expected[i]);
        // Runs one frame more than half a second, so each reading comes just after the fire's next
        // bite and not just before it.
        Seconds(0.5);
    }
    EXPECT_EQ(gunman->MainState, UNITACTION::death);
    EXPECT_EQ(manager->GetMode(), EnumList::MENU::GamePlay);
}

TEST_F(NpcTest, AGunmanShootsTheHeroWithinHisReach) {
    UnitNpc* gunman = Npc(2, kHeroX + 1.5f, DIR::None);
    const auto& guns = gunman->Guns();
    const int before = hero->CurrentHp;
    // Stops at the first frame with a loss, so that the difference below is the first hit and not
    // the sum of several.
    ASSERT_TRUE(Until([&] { return hero->CurrentHp < before; }, 3.0));
    const int loss = before - hero->CurrentHp;
    EXPECT_GE(loss, std::max(guns.Power_Min_[0], Info::GetDamageMin(manager->GetStageLv())));
    // The upper bound is exclusive. The + 1 matters when the stage level's least damage is above
    // the gun's range: with a least damage of 5 and a gun maximum of 3, the loss must be at least
    // 5 and below 6.
    EXPECT_LT(loss, std::max(guns.Power_Max_[0], Info::GetDamageMin(manager->GetStageLv()) + 1));
    EXPECT_EQ(manager->GetMode(), EnumList::MENU::GamePlay);
}

TEST_F(NpcTest, AGunmanWithTheHeroOnAnotherStoreyWalksHisOwnWay) {
    // The hero on the floor of storey 1, over the gunman's head.
    Box("BG_COLL", kHeroX - 1.0f, 1.4f, 2.0f, 0.1f);
    // The slab's top is 1.4 + 0.1 = 1.5. It ends at x = 3, so the gunmen placed at x = 4 are on
    // the ground beside it.
    hero->SetUnitPos({kHeroX, 1.5f, 0.0f});
    Frames(2);
    // If the hero still counted as being on the ground floor, the gunmen would have a target and
    // the walks below would mean nothing.
    ASSERT_EQ(hero->FloorNum, 1);
    struct Case {
        DIR move;
        float moved;  // sign of the walk
    };
    for (const Case c : {Case{DIR::Left, -1.0f}, Case{DIR::Right, 1.0f}, Case{DIR::None, 0.0f}}) {
        SCOPED_TRACE(testing::PrintToString(c.move));
        UnitNpc* gunman = Npc(2, kHeroX + 2.0f, c.move);
        const float from = gunman->UnitPos.x;
        Seconds(0.5);
        const float moved = gunman->UnitPos.x - from;
        if (c.moved == 0.0f)
            EXPECT_FLOAT_EQ(moved, 0.0f);
        else
            EXPECT_GT(moved * c.moved, 0.3f) << "moved " << moved;
        gunman->gameObject()->SetActive(false);
    }
}

TEST_F(NpcTest, AGunmanShootingASurvivorNeverRollsTheTopOfHisPowerRange) {
    manager->bNpcActive = false;  // both hold still; the gunman is made to fire
    UnitNpc* survivor = Npc(1, kHeroX + 2.0f, DIR::None);
    UnitNpc* gunman = Npc(2, kHeroX + 3.0f, DIR::None);
    survivor->bUpdate = true;
    // 300 shots of at most 13 take no more than 3900, so he lives through the whole series.
    survivor->Hp = survivor->CurrentHp = 1000000;
    survivor->Def = 0;
    gunman->SetGunStat(0, 2, StatArray{10.0f, 13.0f, 0.3f, 200.0f, 0.1f});
    // A fixed seed gives the same rolls in every run, and 300 shots are plenty to meet each of the
    // three values.
    rt::Random::Seed(7);
    std::set<int> losses;
    for (int shot = 0; shot < 300; ++shot) {
        // No frame runs between the shots, so the attack state is reset by hand to let the next
        // one go off.
        gunman->SetAttackState(false, 0.0f);
        const int before = survivor->CurrentHp;
        gunman->NpcAttack(DIR::Left);
        losses.insert(before - survivor->CurrentHp);
    }
    // The range is 10 to 13 with 13 left out. A shot that missed would add a 0 and fail here too.
    EXPECT_EQ(losses, (std::set<int>{10, 11, 12}));
}

TEST_F(NpcTest, OutsideItsWindowAnNpcIgnoresDamage) {
    struct Case {
        float at;  // offset from the hero
        bool hurt;
    };
    // The edge of the window is caught between 4.8 and 5.2 units from the hero.
    for (const Case c : {Case{4.8f, true}, Case{5.2f, false}}) {
        SCOPED_TRACE(c.at);
        UnitNpc* survivor = Npc(1, kHeroX + c.at, DIR::None);
        survivor->Def = 0;
        Frames(1);
        const int before = survivor->CurrentHp;
        survivor->Damage(5, DIR::Left, false);
        EXPECT_EQ(survivor->CurrentHp < before, c.hurt);
        survivor->gameObject()->SetActive(false);
    }
}

TEST_F(NpcTest, AHurtNpcNearTheHeroShowsItsShareOfHitPointsOnABar) {
    UnitNpc* survivor = Npc(1, kHeroX + 1.0f, DIR::None);
    survivor->SetArmorStat(0, StatArray{200.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    survivor->Damage(50, DIR::Left, false);
    EXPECT_EQ(bars->inits, 1);
    // 50 of 200 points are gone, which leaves 150 / 200 = 0.75.
    EXPECT_FLOAT_EQ(bars->amount, 0.75f);
    survivor->gameObject()->SetActive(false);
    EXPECT_EQ(bars->hides, 1) << "the bar goes with him";
}

TEST_F(NpcTest, AnNpcTakesItsStatisticsFromTheStageTableAndItsStrengths) {
    const auto table = library.Load<UnitInfo>("Info/Zombie_Easy");
    ASSERT_TRUE(table);
    struct Case {
        int npc, stage, lv;
        std::vector<ZOMBIETYPE> strong;
        float powerAdd, hpMul;
    };
    const std::vector<Case> cases = {
        {1, 0, 0, {}, 0.0f, 1.0f},
        {1, 7, 2, {ZOMBIETYPE::Hp_1_5, ZOMBIETYPE::Power_1_0}, 10.0f, 1.5f},
        {3, 4, 1, {ZOMBIETYPE::Hp_3_0, ZOMBIETYPE::Speed_1_0, ZOMBIETYPE::Power_2_0}, 20.0f, 3.0f},
        {2, 5, 3, {ZOMBIETYPE::Power_0_5}, 5.0f, 1.0f},  // the gunman's own strength
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Npc_00" + std::to_string(c.npc) + " stage " + std::to_string(c.stage));
        manager->SetCurrentStageNum(c.stage);
        manager->SetStageLv(c.lv);
        UnitNpc* npc = Npc(c.npc, kHeroX + 2.0f, DIR::None);
        auto* info = npc->GetComponent<UnitNpcInfo>();
        ASSERT_TRUE(info);
        // The gunman keeps the strength from his template, so his case's list is there for the
        // reader and is not applied.
        if (c.npc != 2) info->StrongList = c.strong;
        // Worked out again here, because the stronger list was put in after the NPC had run its
        // first frame.
        info->SetStat();
        // Two stages share a row of the table: stages 4 and 5 both read row 2, and stage 7 reads
        // row 3.
        const glm::vec2 row = table->Power[static_cast<std::size_t>(c.stage / 2)];
        const int p = Info::GetZombieLvPower(c.lv, static_cast<int>(row.x));
        const int q = Info::GetZombieLvPower(c.lv, static_cast<int>(row.y));
        EXPECT_EQ(npc->Guns().Power_Min_[0], p + static_cast<int>(c.powerAdd));
        EXPECT_EQ(npc->Guns().Power_Max_[0], q + static_cast<int>(c.powerAdd));
        EXPECT_EQ(npc->Guns().GunNum[0], 2);
        EXPECT_EQ(npc->Hammer().HammerPower_Max, q + static_cast<int>(c.powerAdd));
        // Hit points come from the upper power before powerAdd: with q = 12 and a multiplier of
        // 1.5 they are 12 * 20 * 1.5 = 360.
        EXPECT_EQ(npc->Hp, static_cast<int>(static_cast<float>(q) * 20.0f * c.hpMul));
        EXPECT_EQ(npc->CurrentHp, npc->Hp);
        EXPECT_EQ(npc->Def, 0);
        npc->gameObject()->SetActive(false);
    }
}

TEST_F(NpcTest, EachSideJoinsItsListAndAimsAtItsFoes) {
    struct Case {
        int npc;
        NPCTYPE side, aims;
        const char* tag;
    };
    for (const Case c : {Case{1, NPCTYPE::Human, NPCTYPE::Enemy, "Human"}, Case{2, NPCTYPE::Enemy, NPCTYPE::All, "Enemy"},
                         Case{3, NPCTYPE::Human, NPCTYPE::Enemy, "Human"}}) {
        SCOPED_TRACE(c.npc);
        UnitNpc* npc = Npc(c.npc, kHeroX + 2.0f, DIR::None);
        EXPECT_TRUE(Listed(npc, c.side));
        EXPECT_EQ(npc->TargetTag, c.aims);
        EXPECT_TRUE(npc->gameObject()->CompareTag(c.tag));
        // layer() is a number and the Info value a mask, so the number is shifted into a bit
        // first: layer 3 would be 8.
        const bool onIgnoreRay = (1 << npc->gameObject()->layer()) == Info::CollType_IgnoreRay();
        EXPECT_EQ(onIgnoreRay, c.side == NPCTYPE::Human) << "the hero's aim passes over survivors only";
        npc->gameObject()->SetActive(false);
        // Checked with no frame in between, so switching him off must take him off the list at
        // once.
        EXPECT_FALSE(Listed(npc, c.side));
    }
}

TEST_F(NpcTest, OnlyTheHerosShotsShowTheAmmunitionCounterAndTheReloadRing) {
    struct Case {
        const char* who;
        bool hero;
    };
    for (const Case c : {Case{"the hero", true}, Case{"a survivor", false}}) {
        SCOPED_TRACE(c.who);
        // An NPC is a UnitPlayer too and fires through the same Attack, so the markers have to
        // tell the two apart.
        UnitPlayer* shooter = c.hero ? hero : Npc(1, kHeroX + 2.0f, DIR::None);
        shooter->SetGunStat(0, 2, StatArray{10.0f, 10.0f, 1.0f, 200.0f, 0.0f});  // slow enough for the ring
        Frames(1);
        // Cleared after the frame, so that markers shown while the gun was being set up do not
        // count.
        bars->bulletCounts = bars->reloadRings = 0;
        shooter->Attack(0, DIR::None);
        EXPECT_EQ(shooter->Guns().CurrentBulletCount[0], 199) << "the shot was fired";
        EXPECT_EQ(bars->bulletCounts, c.hero ? 1 : 0);
        EXPECT_EQ(bars->reloadRings, c.hero ? 1 : 0);
    }
}

}  // namespace
