// A blast's damage box and an event's kill zone on a small stage with the real hero, zombies and
// NPCs from their templates: which rectangles overlap, whom each target type hurts, the one hit
// per arming, the kill zone's window, and the zombie blasts from their pools.
#include "units/DamageCollBox.hpp"
#include "units/DeathCollBox.hpp"

#include "platform/content/Instantiate.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/PoolManager.hpp"

#include "support/EnumPrint.hpp"
#include "support/StageRig.hpp"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using UNITTYPE = EnumList::UNITTYPE;
using AXIS = EnumList::AXIS;
using DIR = EnumList::DIR;

// Drives damage boxes and kill zones through a simulated stage and checks who loses health, and
// when. A test places units, creates and arms a box, steps the game with Frames at 60 frames a
// second, then reads health or roster counts. Nothing lands at the moment of arming: the hit comes
// while frames run, so a Frames or Until call must stand between arming and checking. Other tests
// call the manager's damage functions directly, which act at once. Health carries over inside a
// test, so loops that reuse the hero refill it on each pass.
constexpr int kHeroHp = 1000;

class HitBoxTest : public StageRig {
protected:
    // Play comes before the health and armor are set, because starting the stage equips the hero;
    // a Def cleared earlier would be overwritten and every expected loss would be off.
    HitBoxTest() {
        Box("BG_COLL", -40.0f, -0.5f, 100.0f, 0.5f);
        hero = AddHero();
        Play({2.0f, 0.0f, 0.0f});
        // A body whose edges fall on exact binary fractions, so touching boxes touch exactly.
        hero->Size = {0.5f, 1.0f};
        hero->Hp = hero->CurrentHp = kHeroHp;
        hero->Def = 0;  // bare of the armor he puts on as the stage begins
    }

    // A box of the given size standing at (x, y), whose collider gives it (by default) its
    // width and height.
    template <class Box>
    Box* NewBox(glm::vec2 at, glm::vec3 size) {
        // The collider is added and sized before the box component, which takes its half extents
        // from it as it comes into play on this active object.
        auto* go = rt::GameObject::Create("HitBox");
        go->transform()->SetPosition({at, 0.0f});
        go->AddComponent<rt::BoxCollider>()->SetSize(size);
        return go->AddComponent<Box>();
    }
    // Takes half extents, doubled here for the collider because the box halves them again. Both
    // ends of the damage range are the same power, so losses are exact, and the zero delay makes
    // it strike in the next frame unless a test calls Set again first.
    DamageCollBox* Blast(glm::vec2 at, glm::vec2 half, UNITTYPE target = UNITTYPE::Player, int power = 20) {
        auto* box = NewBox<DamageCollBox>(at, {2.0f * half, 1.0f});
        box->TargetType = target;
        box->Set(0.0f, power, power);
        return box;
    }

    UnitZombie* Zombie(float x) {
        const auto kind = library.LoadTemplate("Prefab/Chr/Zombie_000");
        if (!kind) throw std::runtime_error("no zombie template");
        auto* zombie = rt::Instantiate(*kind, {x, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0))->GetComponent<UnitZombie>();
        zombie->Size = {0.5f, 1.0f};
        return zombie;
    }
    UnitNpc* Npc(float x, bool enemy) {
        const auto kind = library.LoadTemplate("Prefab/Chr/Npc_001");
        if (!kind) throw std::runtime_error("no NPC template");
        auto* go = rt::Instantiate(*kind, {x, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
        auto* npc = go->GetComponent<UnitNpc>();
        // Joins its side's list as it comes into play.
        go->SetActive(false);
        // The side has to change between the two SetActive calls: set after the second, it would
        // leave the NPC listed under the side its template gave it.
        npc->bEnemy = enemy;
        go->SetActive(true);
        npc->Size = {0.5f, 1.0f};
        npc->Hp = npc->CurrentHp = 100;
        npc->Def = 0;
        npc->bUpdate = true;  // in its window, where hits count, while the NPCs are held
        return npc;
    }
    static bool Alive(const UnitZombie* zombie) { return zombie->gameObject()->activeSelf() && zombie->isLife(); }
    // Measured from full health, so successive hits add up unless CurrentHp is refilled: 10, then
    // 17, then 24 in the re-arming test.
    int HeroLoss() const { return kHeroHp - hero->CurrentHp; }

    UnitPlayer* hero = nullptr;
};

TEST_F(HitBoxTest, TheBoxIsSizedFromItsColliderAlongTheChosenAxes) {
    struct Case {
        AXIS x, y;
        glm::vec2 half;
    };
    // Each half extent is half the collider's size along the axis chosen for it. With a size of
    // (1, 2, 3), Z/Y gives 3 / 2 = 1.5 and 2 / 2 = 1.
    const std::vector<Case> cases = {
        {AXIS::X, AXIS::Y, {0.5f, 1.0f}}, {AXIS::Z, AXIS::Y, {1.5f, 1.0f}}, {AXIS::X, AXIS::Z, {0.5f, 1.5f}},
        {AXIS::Y, AXIS::X, {1.0f, 0.5f}}};
    for (const bool killZone : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(killZone ? "kill zone " : "damage box ") + std::string(EnumName(c.x)) + "/" + std::string(EnumName(c.y)));
            auto* go = rt::GameObject::Create("Sized");
            // Kept inactive until X and Y are chosen, since the box is sized on activation; on an
            // active object the default axes would be used.
            go->SetActive(false);
            go->AddComponent<rt::BoxCollider>()->SetSize({1.0f, 2.0f, 3.0f});
            TimedCollBox* box = killZone ? static_cast<TimedCollBox*>(go->AddComponent<DeathCollBox>())
                                         : go->AddComponent<DamageCollBox>();
            box->X = c.x;
            box->Y = c.y;
            go->SetActive(true);
            EXPECT_EQ(box->AttackBoxSize, c.half);
            rt::Destroy(go);
        }
    }
}

TEST_F(HitBoxTest, ABoxHurtsTheHeroWhenTheRectanglesOverlapOrTouch) {
    const std::array<float, 4> body = hero->GetCollBoxSize();
    // Left, bottom, right, top: the hero stands at x = 2 with a width of 0.5, so 2 ± 0.25, and
    // reaches from his feet at 0 up to 1. The cases below are placed against these edges.
    ASSERT_EQ(body, (std::array<float, 4>{1.75f, 0.0f, 2.25f, 1.0f}));
    const glm::vec2 half{0.25f, 0.25f};
    struct Case {
        std::string name;
        glm::vec2 at;
        bool hits;
    };
    // With a half extent of 0.25, a box at x = 1.5 ends at exactly 1.75, his left side, and hits;
    // at 1.49 it ends at 1.74 and misses.
    const std::vector<Case> cases = {
        {"inside", {2.0f, 0.5f}, true},
        {"covering him", {2.0f, 0.5f}, true},
        {"touching his left side", {1.5f, 0.5f}, true},
        {"touching his right side", {2.5f, 0.5f}, true},
        {"touching his head", {2.0f, 1.25f}, true},
        {"touching his feet", {2.0f, -0.25f}, true},
        {"touching a corner", {1.5f, 1.25f}, true},
        {"just left of him", {1.49f, 0.5f}, false},
        {"just right of him", {2.51f, 0.5f}, false},
        {"just above him", {2.0f, 1.26f}, false},
        {"just below him", {2.0f, -0.26f}, false},
        {"far away", {8.0f, 0.5f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero->CurrentHp = kHeroHp;
        // The covering box spans 0 to 4 across, so none of its corners or edges lies inside the
        // hero; a test that only looked for those would miss him.
        DamageCollBox* box = Blast(c.at, c.name == "covering him" ? glm::vec2(2.0f) : half);
        Frames(1);
        // Holds for the misses too: a box that finds nobody has still used up its arming.
        EXPECT_TRUE(box->bHit) << "it had its one go";
        EXPECT_EQ(HeroLoss(), c.hits ? 20 : 0);
        rt::Destroy(box->gameObject());
    }
}

TEST_F(HitBoxTest, EachTargetTypeHurtsItsOwnVictimsOnly) {
    UnitNpc* survivor = Npc(1.0f, false);
    UnitNpc* enemy = Npc(3.5f, true);
    ASSERT_EQ(manager->GetNpcCount(EnumList::NPCTYPE::Human), 1);
    ASSERT_EQ(manager->GetNpcCount(EnumList::NPCTYPE::Enemy), 1);
    for (const UNITTYPE target : {UNITTYPE::Zombie, UNITTYPE::Player, UNITTYPE::Npc}) {
        SCOPED_TRACE(EnumName(target));
        hero->CurrentHp = kHeroHp;
        survivor->CurrentHp = enemy->CurrentHp = 100;
        // A new zombie for each target type, because the Zombie pass kills its own.
        UnitZombie* zombie = Zombie(3.0f);
        // Spans x from -1 to 5, so hero, both NPCs and zombie are all inside and only the target
        // type decides who is hurt.
        DamageCollBox* box = Blast({2.0f, 0.5f}, {3.0f, 1.0f}, target);
        Frames(1);
        // Player and Npc targets behave alike: either one hurts the hero and NPCs of both sides,
        // and spares zombies.
        const bool people = target != UNITTYPE::Zombie;
        EXPECT_EQ(HeroLoss(), people ? 20 : 0);
        EXPECT_EQ(survivor->CurrentHp, people ? 80 : 100);
        EXPECT_EQ(enemy->CurrentHp, people ? 80 : 100);
        EXPECT_EQ(Alive(zombie), people);
        rt::Destroy(box->gameObject());
        rt::Destroy(zombie->gameObject());
    }
}

TEST_F(HitBoxTest, ABoxHitsOnceAfterItsDelayAndAgainOnlyWhenArmedAgain) {
    DamageCollBox* box = Blast({2.0f, 0.5f}, {1.0f, 1.0f});
    box->Set(0.25f, 10, 10);
    Frames(14);  // 0.233 s
    EXPECT_EQ(HeroLoss(), 0) << "not before its time";
    // 16 frames make 0.267 s, just past the 0.25 s delay.
    Frames(2);
    EXPECT_EQ(HeroLoss(), 10);
    Frames(60);
    EXPECT_EQ(HeroLoss(), 10) << "one hit per arming";

    box->Set(EnumList::DIR::Left, 3.0f, 0.1f, 7, 7);
    Frames(10);
    EXPECT_EQ(HeroLoss(), 17);
    // Arms with a delay alone, so the 7 from the last Set applies again: 17 + 7 = 24.
    box->OnDeathCollBox(0.1f);
    Frames(10);
    EXPECT_EQ(HeroLoss(), 24) << "armed afresh with the damage it had";
    Frames(30);
    EXPECT_EQ(HeroLoss(), 24);
}

TEST_F(HitBoxTest, TheDamageIsDrawnFromTheWholeRangeBothEndsIncluded) {
    DamageCollBox* box = Blast({2.0f, 0.5f}, {1.0f, 1.0f});
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        hero->CurrentHp = kHeroHp;
        // Re-arms the same box for the next frame. Hits in successive frames all count because a
        // blast ignores the hero's short invulnerability. With even draws, 60 rounds miss one of
        // three values less than once in a billion runs.
        box->Set(0.0f, 10, 12);
        Frames(1);
        seen.insert(HeroLoss());
    }
    EXPECT_EQ(seen, (std::set<int>{10, 11, 12}));
}

TEST_F(HitBoxTest, ABlastGetsThroughTheHerosShortInvulnerabilityWhereOtherHitsDoNot) {
    manager->Damage(5, DIR::Left, false);
    EXPECT_EQ(HeroLoss(), 5);
    EXPECT_TRUE(hero->DamageIgnore);
    manager->Damage(5, DIR::Left, false);
    EXPECT_EQ(HeroLoss(), 5) << "a second hit in the same moment counts once";

    // Lands while DamageIgnore is still set from the first hit, so 5 + 20 = 25.
    Blast({2.0f, 0.5f}, {1.0f, 1.0f});
    Frames(1);
    EXPECT_EQ(HeroLoss(), 25);
    Frames(10);
    manager->Damage(5, DIR::Left, false);
    EXPECT_EQ(HeroLoss(), 30) << "the moment has passed";
}

TEST_F(HitBoxTest, TheHerosArmorTheDifficultysMinimumAndAWonStageShapeWhatAHitTakes) {
    hero->Def = 8;
    // Passing true gets a hit through the short invulnerability, so the second call right after
    // this one counts as well. Armor is subtracted: 20 - 8 = 12.
    manager->Damage(20, DIR::Left, true);
    EXPECT_EQ(HeroLoss(), 12);
    // 9 - 8 leaves 1, which is raised to the minimum of 3, so the total becomes 12 + 3 = 15.
    manager->Damage(9, DIR::Left, true);
    EXPECT_EQ(HeroLoss(), 15) << "never less than the easy level's 3";
    manager->ModeChange(EnumList::MENU::StageComplete);
    Blast({2.0f, 0.5f}, {1.0f, 1.0f});
    Frames(1);
    EXPECT_EQ(HeroLoss(), 15) << "a won stage hurts no more";
}

TEST_F(HitBoxTest, ABlastThatTakesTheHerosLastHitPointsKillsHim) {
    hero->CurrentHp = 15;
    Blast({2.0f, 0.5f}, {1.0f, 1.0f});
    Frames(1);
    // 15 - 20 would be -5; health stops at zero.
    EXPECT_EQ(hero->CurrentHp, 0);
    EXPECT_EQ(hero->MainState, EnumList::UNITACTION::death);
    manager->Damage(20, DIR::Left, true);
    EXPECT_EQ(hero->CurrentHp, 0) << "the dead take no more hits";
}

TEST_F(HitBoxTest, AnNpcTakesTheBlastLessItsArmorAndItsDeathIsTheHeros) {
    UnitNpc* npc = Npc(2.5f, false);
    npc->Def = 5;
    Blast({2.5f, 0.5f}, {0.5f, 0.5f}, UNITTYPE::Npc, 30);
    Frames(1);
    EXPECT_EQ(npc->CurrentHp, 75);
    npc->Def = 40;
    // Picks the NPC by side and place in that side's list; 0 is the only human here. 30 - 40
    // counts as no damage, with no minimum like the hero's.
    manager->NpcDamage(EnumList::NPCTYPE::Human, 0, 30, DIR::Left, false);
    EXPECT_EQ(npc->CurrentHp, 75) << "armor above the hit takes it all";
    npc->Def = 0;
    manager->NpcDamage(EnumList::NPCTYPE::Human, 0, 80, DIR::Left, false);
    EXPECT_EQ(npc->CurrentHp, 0);
    EXPECT_EQ(npc->MainState, EnumList::UNITACTION::death);
}

TEST_F(HitBoxTest, AZombieBlastKillsEveryZombieInsideWhereverItStandsInTheRoster) {
    UnitZombie* before = Zombie(6.0f);
    UnitZombie* first = Zombie(10.0f);
    UnitZombie* second = Zombie(10.5f);
    UnitZombie* after = Zombie(12.0f);
    ASSERT_EQ(manager->GetZombieCount(), 4);
    // Spans x from 9.5 to 11, taking in the two middle zombies. They are neighbours in the roster
    // and each death shortens it, so a loop that stepped on after a removal would skip the second.
    Blast({10.25f, 0.5f}, {0.75f, 0.5f}, UNITTYPE::Zombie);
    Frames(1);
    EXPECT_TRUE(Alive(before));
    EXPECT_FALSE(Alive(first));
    EXPECT_FALSE(Alive(second));
    EXPECT_TRUE(Alive(after));
    EXPECT_EQ(manager->GetZombieCount(), 2);
    EXPECT_EQ(HeroLoss(), 0);
}

TEST_F(HitBoxTest, ABoxLeftFarBehindTheHeroGoesAwayWithoutHitting) {
    hero->SetUnitPos({30.0f, 0.0f, 0.0f});
    Frames(1);
    struct Case {
        float x;
        bool stays;
    };
    // The hero stands at 30, so the boxes are at 5.5 and 6.5, either side of a cutoff between 23.5
    // and 24.5 behind him. The 0.2 s delay gives the farther box time to go before it would
    // strike.
    for (const Case c : {Case{30.0f - 24.5f, false}, Case{30.0f - 23.5f, true}}) {
        SCOPED_TRACE(c.x);
        UnitNpc* npc = Npc(c.x, false);
        DamageCollBox* box = Blast({c.x, 0.5f}, {1.0f, 1.0f}, UNITTYPE::Npc);
        box->Set(0.2f, 20, 20);
        Frames(20);
        EXPECT_EQ(box->gameObject()->activeSelf(), c.stays);
        EXPECT_EQ(npc->CurrentHp, c.stays ? 80 : 100);
        rt::Destroy(box->gameObject());
        rt::Destroy(npc->gameObject());
    }
}

TEST_F(HitBoxTest, AKillZoneKillsEveryZombieThatComesInWhileItsTimeLastsThenSwitchesOff) {
    auto* zone = NewBox<DeathCollBox>({10.0f, 0.5f}, {2.0f, 1.0f, 1.0f});
    zone->Active(false);
    UnitZombie* waiting = Zombie(10.0f);
    UnitZombie* late = Zombie(14.0f);
    UnitZombie* tooLate = Zombie(16.0f);
    Frames(5);
    EXPECT_TRUE(Alive(waiting)) << "switched off, it kills nothing";

    // For a kill zone the time is how long it stays deadly, not a delay before a single hit as for
    // a damage box. It reaches from x = 9 to 11.
    zone->OnDeathCollBox(0.5f);
    Frames(1);
    EXPECT_FALSE(Alive(waiting));
    EXPECT_TRUE(Alive(late));
    Frames(15);  // 0.27 s
    late->SetUnitPos({10.5f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_FALSE(Alive(late)) << "walked in while it lasted";

    // 47 frames since arming, about 0.78 s, so the 0.5 s window is over. The zone then disables
    // its component, which is why enabled() is checked.
    Frames(30);
    EXPECT_FALSE(zone->enabled());
    tooLate->SetUnitPos({10.0f, 0.0f, 0.0f});
    Frames(5);
    EXPECT_TRUE(Alive(tooLate));
    EXPECT_EQ(HeroLoss(), 0);
}

TEST_F(HitBoxTest, AZombieBlastFromItsPoolHurtsTheHeroOnceAndGoesBack) {
    PoolManager* pools = PoolManager::Instance();
    for (const std::string name : {"SkillMesh_ZombieBoom_01", "SkillMesh_ZombieBoom_02"}) {
        SCOPED_TRACE(name);
        pools->Create_ObjectPool(name, "Prefab/Chr/" + name, 2);
        hero->CurrentHp = kHeroHp;
        // Shown at the hero's own position, so the blast overlaps him and only its delay holds the
        // hit back.
        auto* blast = pools->Show_ObjectPool_Obj<DamageCollBox>(name, manager->GetPlayerPos());
        ASSERT_NE(blast, nullptr);
        EXPECT_EQ(blast->TargetType, UNITTYPE::Player);
        const glm::vec3 size = blast->GetComponent<rt::BoxCollider>()->size();
        EXPECT_EQ(blast->AttackBoxSize, glm::vec2(size) * 0.5f);
        // As a self-destructing zombie arms it.
        blast->Set(0.1f, 30, 30);
        // 3 frames are 0.05 s, half the delay.
        Frames(3);
        EXPECT_EQ(HeroLoss(), 0);
        // Waits for the blast to switch itself off, so the check after it covers its whole
        // showing: a second hit would make the loss 60.
        ASSERT_TRUE(Until([&] { return !blast->gameObject()->activeSelf(); }, 2.0));
        EXPECT_EQ(HeroLoss(), 30);
    }
}

}  // namespace
