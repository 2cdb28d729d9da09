// The zombie and NPC points on a small stage with real unit templates in their pools: when a
// point sends its unit, which pool it names, refills, and the star that rides on what it sends.
#include "world/ZombiePoint.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/NpcPoint.hpp"
#include "world/PoolManager.hpp"
#include "world/SpawnPointRules.hpp"
#include "world/Star.hpp"

#include "platform/WarningLog.hpp"
#include "support/StageRig.hpp"
#include "world/SpawnStarTemplate.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Places zombie and NPC points on a small stage and checks when they take a unit out of a pool.
// The constructor adds the hero, the star template and two pools of two units each. A test builds
// a point inactive, fills in its fields and then activates it, because a point decides when it is
// enabled, or when play begins if it is already active. Results are read from the point's Spawn
// flag, the active members of the pools and the stars that follow a unit.
class SpawnPointTest : public SpawnStarTemplate, public StageRig {
protected:
    SpawnPointTest() {
        Box("BG_COLL", -20, -0.5f, 80, 0.5f);
        hero = AddHero();
        pools = PoolManager::Instance();
        pools->go_SpawnStar = spawnStar;
        pools->Create_ObjectPool("Zombie_007", "Prefab/Chr/Zombie_007", 2);
        pools->Create_ObjectPool("Npc_001", "Prefab/Chr/Npc_001", 2);
    }

    // Made inactive, enabled by the caller as a chunk coming into play enables it.
    template <class Point>
    Point* NewPoint(float x, bool withStar = false) {
        auto* go = rt::GameObject::Create("Point");
        // Inactive before the component is added, so that the spawn position, unit number and star
        // are in place when the point is first enabled.
        go->SetActive(false);
        go->transform()->SetPosition({x, 0, 0});
        auto* point = go->AddComponent<Point>();
        // The point is its own spawn position, which is why a sent zombie is expected at exactly
        // the point's x.
        point->tm_SpawnPoint = go->transform();
        if (withStar) {
            auto* starGo = rt::GameObject::Create("Star");
            starGo->transform()->SetParent(go->transform(), false);
            auto* star = starGo->AddComponent<Star>();
            star->Hide = true;  // carried: not to be picked up at the point
            star->StarNum = 1;
        }
        return point;
    }
    ZombiePoint* NewZombiePoint(float x, bool withStar = false) {
        auto* point = NewPoint<ZombiePoint>(x, withStar);
        point->ZombieNum = 7;
        return point;
    }
    // Switches off first because activating an already active object changes nothing, and the
    // point needs a fresh enable to decide again.
    static void Reenable(rt::Behaviour* point) {
        point->gameObject()->SetActive(false);
        point->gameObject()->SetActive(true);
    }
    // The pool must exist: at() throws on an unknown name instead of counting it as empty.
    int ActiveIn(const std::string& pool) const {
        int n = 0;
        for (const auto& go : pools->PoolDic.at(pool).PoolList) n += go->activeSelf() ? 1 : 0;
        return n;
    }
    // Riding stars, the point's own carried one left out.
    static std::vector<Star*> RidingStars() {
        std::vector<Star*> riding;
        for (Star* star : rt::FindObjectsOfType<Star>())
            if (star->bFollow) riding.push_back(star);
        return riding;
    }
    void HeroAt(float x) {
        hero->SetUnitPos({x, 0, 0});
        Frames(1);
    }

    UnitPlayer* hero = nullptr;
    PoolManager* pools = nullptr;
};

// Three digits are a minimum width: 7 gains two zeros, 12 gains one, and 1234 keeps its four
// digits uncut.
TEST(SpawnPointRules, PoolNamesHaveAtLeastThreeDigits) {
    EXPECT_EQ(SpawnPointRules::PoolName("Zombie_", 7), "Zombie_007");
    EXPECT_EQ(SpawnPointRules::PoolName("Zombie_", 0), "Zombie_000");
    EXPECT_EQ(SpawnPointRules::PoolName("Npc_", 12), "Npc_012");
    EXPECT_EQ(SpawnPointRules::PoolName("Zombie_", 123), "Zombie_123");
    EXPECT_EQ(SpawnPointRules::PoolName("Zombie_", 1234), "Zombie_1234");
}

TEST_F(SpawnPointTest, APointSendsItsZombieOnlyWithinOneChunkRightOfTheHero) {
    struct Case {
        float hero, point;
        bool sends;
    };
    // The cases fit chunks 8 units wide, with x / 8 truncated. For a hero at 8.5 (chunk 1), a
    // point at 23.9 is in chunk 2 and sends, while one at 24 is in chunk 3 and does not. There is
    // no limit to the left: a hero at 20 still sets off a point at 0.
    const std::vector<Case> cases = {
        {0, 15.9f, true},  {0, 16, false},    {0, -7, true},   // behind him, truncated toward zero
        {8.5f, 23.9f, true}, {8.5f, 24, false}, {20, 0, true},
    };
    Play({0, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE("hero at " + std::to_string(c.hero) + ", point at " + std::to_string(c.point));
        HeroAt(c.hero);
        ZombiePoint* point = NewZombiePoint(c.point);
        point->gameObject()->SetActive(true);
        EXPECT_EQ(point->Spawn, c.sends);
        // Stops the test on a mismatch, because the checks below go through the child pointer.
        ASSERT_EQ(point->go_ChildZombie != nullptr, c.sends);
        if (c.sends) {
            // rfind from position 0 tests for a prefix, so either copy in the pool may be the one
            // sent.
            EXPECT_EQ(point->go_ChildZombie->name().rfind("Zombie_007_", 0), 0u);
            EXPECT_TRUE(point->go_ChildZombie->activeSelf());
            EXPECT_EQ(point->go_ChildZombie->transform()->position().x, c.point);
            point->go_ChildZombie->SetActive(false);  // back to the pool for the next case
        }
        rt::DestroyImmediate(point->gameObject());
    }
}

TEST_F(SpawnPointTest, AFarPointWaitsToBeEnabledAgainNearerTheHero) {
    Play({0, 0, 0});
    // 30 / 8 truncates to chunk 3, beyond chunk 1, the furthest that a hero at 0 reaches.
    ZombiePoint* point = NewZombiePoint(30);
    point->gameObject()->SetActive(true);
    EXPECT_FALSE(point->Spawn);
    EXPECT_EQ(ActiveIn("Zombie_007"), 0);

    HeroAt(16);  // chunk 2: the point's chunk 3 is the next one
    EXPECT_EQ(ActiveIn("Zombie_007"), 0) << "a point acts only when enabled";
    Reenable(point);
    EXPECT_TRUE(point->Spawn);
    EXPECT_EQ(ActiveIn("Zombie_007"), 1);
}

TEST_F(SpawnPointTest, NothingIsSentOutsidePlay) {
    // Both points are close enough to a hero at the start to send, so only the missing Play call
    // holds them back.
    ZombiePoint* zombies = NewZombiePoint(2);
    NpcPoint* npcs = NewPoint<NpcPoint>(2);
    zombies->gameObject()->SetActive(true);
    npcs->gameObject()->SetActive(true);
    EXPECT_FALSE(zombies->Spawn);
    EXPECT_FALSE(npcs->Spawn);
    EXPECT_EQ(ActiveIn("Zombie_007") + ActiveIn("Npc_001"), 0);
}

// The hero's own stretch is shown as the stage loads, before play begins: its points act as soon
// as it does, once; a point whose stretch went out of play meanwhile does not.
TEST_F(SpawnPointTest, PointsInPlayBeforePlayBeginsActWhenItBegins) {
    // The three points lie in the hero's own chunk, so distance cannot explain a difference
    // between them.
    ZombiePoint* zombies = NewZombiePoint(2);
    NpcPoint* npcs = NewPoint<NpcPoint>(3);
    ZombiePoint* gone = NewZombiePoint(5);
    for (rt::Behaviour* point : std::initializer_list<rt::Behaviour*>{zombies, npcs, gone})
        point->gameObject()->SetActive(true);
    gone->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(ActiveIn("Zombie_007") + ActiveIn("Npc_001"), 0) << "not before play";

    Play({0, 0, 0});
    Frames(2);
    EXPECT_TRUE(zombies->Spawn);
    EXPECT_TRUE(npcs->Spawn);
    EXPECT_FALSE(gone->Spawn);
    EXPECT_EQ(ActiveIn("Zombie_007"), 1);
    EXPECT_EQ(ActiveIn("Npc_001"), 1);
    // The pool still has a second zombie to give, so a point that acted again in these frames
    // would raise the count to 2.
    Frames(5);
    EXPECT_EQ(ActiveIn("Zombie_007"), 1) << "once";
}

TEST_F(SpawnPointTest, AZombiePointSendsANewZombieWhenEnabledAgainAfterItsZombieIsGone) {
    Play({0, 0, 0});
    ZombiePoint* point = NewZombiePoint(4);
    point->gameObject()->SetActive(true);
    // Kept as a plain pointer to compare identity: enabling the point again must leave this same
    // zombie as its child.
    rt::GameObject* first = point->go_ChildZombie.get();
    ASSERT_NE(first, nullptr);

    Reenable(point);
    EXPECT_EQ(point->go_ChildZombie.get(), first) << "its zombie is still out";
    EXPECT_EQ(ActiveIn("Zombie_007"), 1);

    first->GetComponent<UnitZombie>()->Death();
    Reenable(point);
    ASSERT_NE(point->go_ChildZombie.get(), nullptr);
    EXPECT_TRUE(point->go_ChildZombie->activeSelf());
    EXPECT_EQ(point->go_ChildZombie->name(), "Zombie_007_1");
    // With the point's zombie active, a count of 1 also shows that the dead one is no longer out.
    EXPECT_EQ(ActiveIn("Zombie_007"), 1);
}

TEST_F(SpawnPointTest, AnNpcPointSendsOnceAndAMissingPoolSendsNothing) {
    Play({0, 0, 0});
    // NpcNum is left at its default, which the test expects to name the pool Npc_001.
    NpcPoint* point = NewPoint<NpcPoint>(4);
    point->gameObject()->SetActive(true);
    EXPECT_TRUE(point->Spawn);
    EXPECT_EQ(ActiveIn("Npc_001"), 1);
    // With both NPCs back in the pool, a refill would have units to take, so a count of 0 means
    // that the point did not ask.
    for (const auto& go : pools->PoolDic.at("Npc_001").PoolList) go->SetActive(false);
    Reenable(point);
    EXPECT_EQ(ActiveIn("Npc_001"), 0) << "an NPC point never refills";

    WarningLog log;
    NpcPoint* missing = NewPoint<NpcPoint>(4, true);
    // Number 12 makes the name Npc_012, for which the fixture has no pool.
    missing->NpcNum = 12;
    missing->gameObject()->SetActive(true);
    // Spawn records that the point has acted, even though no unit came out.
    EXPECT_TRUE(missing->Spawn);
    EXPECT_EQ(log.Text(), "warning Npc_012\n");
    EXPECT_EQ(ActiveIn("Npc_001"), 0);
    EXPECT_TRUE(RidingStars().empty()) << "no unit, no riding star";
}

TEST_F(SpawnPointTest, AStarOnAZombiePointRidesEachNewZombieUntilTakenInThisPlay) {
    Play({0, 0, 0});
    ZombiePoint* point = NewZombiePoint(4, true);
    point->gameObject()->SetActive(true);
    auto* zombie = point->go_ChildZombie->GetComponent<UnitZombie>();
    ASSERT_EQ(RidingStars().size(), 1u);
    Star* riding = RidingStars().front();
    EXPECT_EQ(riding->StarNum, 1);
    EXPECT_EQ(riding->TargetGo.get(), zombie->gameObject());
    EXPECT_EQ(zombie->go_Star.get(), riding->gameObject());
    EXPECT_TRUE(zombie->bNamed);
    EXPECT_FALSE(point->bShowStar);

    // Put away alive: the star goes with it, and the next zombie carries a new one.
    zombie->gameObject()->SetActive(false);
    // The star is looked at after a frame has run, once its unit has been put away.
    Frames(1);
    EXPECT_TRUE(RidingStars().empty());
    Reenable(point);
    ASSERT_EQ(RidingStars().size(), 1u);

    // Killed: the star is taken, and later zombies of the point carry none.
    zombie = point->go_ChildZombie->GetComponent<UnitZombie>();
    zombie->CurrentHp = 0;
    zombie->Death();
    Frames(1);
    EXPECT_TRUE(manager->GetStageTmpStar(1));
    Reenable(point);
    ASSERT_NE(point->go_ChildZombie.get(), nullptr);
    EXPECT_TRUE(point->go_ChildZombie->activeSelf());
    EXPECT_FALSE(point->bShowStar);
    EXPECT_TRUE(RidingStars().empty());
    EXPECT_FALSE(point->go_ChildZombie->GetComponent<UnitZombie>()->bNamed);
}

TEST_F(SpawnPointTest, AStarOnAnNpcPointRidesTheNpc) {
    Play({0, 0, 0});
    NpcPoint* point = NewPoint<NpcPoint>(4, true);
    point->gameObject()->SetActive(true);
    ASSERT_EQ(RidingStars().size(), 1u);
    Star* riding = RidingStars().front();
    EXPECT_EQ(riding->StarNum, 1);
    EXPECT_EQ(riding->TargetGo->name().rfind("Npc_001_", 0), 0u);
    // No frame has run since the point was enabled, so this is where the star was created, before
    // it has followed the NPC anywhere.
    EXPECT_EQ(riding->transform()->position(), glm::vec3(4, 0, 0)) << "made at the point";
    EXPECT_FALSE(point->bShowStar);
}

}  // namespace
