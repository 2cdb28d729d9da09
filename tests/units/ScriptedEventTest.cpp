// The stage's scripted events on small fixture stages (tests/fixtures/events): a zombie door
// letting its zombies out on the stage level's count and clock, the star its first zombie carries,
// and a gas tank's blast with its fuse, the planks it knocks away and its kill zone; each stopped
// by being switched off and started over by being switched on again, and a blast's timing
// that is too short said once.
#include "units/ZS_EventBoom.hpp"
#include "units/ZS_EventSpawn.hpp"

#include "core/CheckTimer.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/PoolManager.hpp"
#include "world/Star.hpp"

#include "platform/WarningLog.hpp"
#include "support/StageRig.hpp"
#include "world/SpawnStarTemplate.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Plays zombie doors and gas tank blasts from fixture prefabs on a bare stage with the real hero.
// The hero's position is the trigger: the tests keep him at x = -10 while an event must stay quiet
// and put him at x = 10 to set it off, then step frames and compare what has happened with the
// expected times. ScriptedEventTest holds the stage and the door helpers, and BlastTest adds one
// blast with a clock of its own. Switching an event off and on sets it up afresh, so the hero must
// be moved away first or it starts again at once.
struct EventTemplates {
    SpawnStarTemplate::GameTypeRegistry types;
    // The order of the members matters: the library is built on types, and the two prefabs below
    // are loaded through the library.
    rt::ContentLibrary fixtures{types, KESTRUNE_TEST_DIR "/fixtures/events"};
    std::shared_ptr<rt::Prefab> door = fixtures.Load<rt::Prefab>("Prefab/ZombieDoor");
    std::shared_ptr<rt::Prefab> blast = fixtures.Load<rt::Prefab>("Prefab/Blast");
};

// Bases are destroyed last to first, so the stage goes before the templates its objects were made
// from.
class ScriptedEventTest : public SpawnStarTemplate, public EventTemplates, public StageRig {
protected:
    ScriptedEventTest() {
        Box("BG_COLL", -20, -0.5f, 80, 0.5f);
        hero = AddHero();
        HeroAt(-10.0f);
        pools = PoolManager::Instance();
        pools->go_SpawnStar = spawnStar;
        // Eight are enough for the largest door here, which lets out five.
        pools->Create_ObjectPool("Zombie_001", "Prefab/Chr/Zombie_001", 8);
        pools->Create_ObjectPool("fx_DoorOpen_01", "Fx/fx_DoorOpen_01", 2);
    }

    void HeroAt(float x) { hero->SetUnitPos({x, 0, 0}); }
    // Counts the pool's zombies that are switched on now, so one that has gone back to the pool no
    // longer counts.
    int ZombiesOut() const {
        int n = 0;
        for (const auto& go : pools->PoolDic.at("Zombie_001").PoolList) n += go->activeSelf() ? 1 : 0;
        return n;
    }
    // Seconds after the hero walks up to x at which each new zombie came out, over `seconds`.
    std::vector<double> ReleasesAfterHeroAt(float x, double seconds) {
        HeroAt(x);
        std::vector<double> times;
        // Zombies already out are left out of the times; what follows reports new ones alone.
        int out = ZombiesOut();
        for (int frame = 1; frame <= static_cast<int>(seconds / kFrame); ++frame) {
            Frames(1);
            // Two zombies coming out in the same frame give two entries with the same time.
            for (; out < ZombiesOut(); ++out) times.push_back(frame * kFrame);
        }
        return times;
    }
    ZS_EventSpawn* Door(float x) {
        return rt::Instantiate(*door, {x, 0, 0}, glm::quat(1, 0, 0, 0))->GetComponent<ZS_EventSpawn>();
    }
    static void Reenable(rt::Component* c) {
        c->gameObject()->SetActive(false);
        c->gameObject()->SetActive(true);
    }

    UnitPlayer* hero = nullptr;
    PoolManager* pools = nullptr;
};

TEST_F(ScriptedEventTest, ADoorLetsOutItsCountPlusTheStageLevelFirstAfterBothDelaysThenOnEachStartTime) {
    manager->SetStageLv(2);
    ZS_EventSpawn* spawner = Door(10.0f);
    Frames(60);  // the hero is far: nothing comes
    EXPECT_EQ(ZombiesOut(), 0);
    const std::vector<double> times = ReleasesAfterHeroAt(10.0f, 4.5);
    // The first comes after 1.5 seconds and the others every half second. A count of 3 plus stage
    // level 2 makes five, and watching for 4.5 seconds would show a sixth.
    const std::vector<double> expected{1.5, 2.0, 2.5, 3.0, 3.5};
    ASSERT_EQ(times.size(), expected.size());
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.05) << "zombie " << i;
    EXPECT_EQ(spawner->State, EnumList::EVENTSTATE::End);
    // Each stands where the door lets zombies out, in its entrance.
    for (const auto& go : pools->PoolDic.at("Zombie_001").PoolList)
        if (go->activeSelf()) EXPECT_NEAR(go->transform()->position().x, 10.5f, 0.6f);
}

TEST_F(ScriptedEventTest, ADoorComingBackIntoPlayStartsOverFromReadyWithItsWholeCount) {
    ZS_EventSpawn* spawner = Door(10.0f);
    // 1.7 seconds lies between the first release at 1.5 and the second at 2.0, so the door is
    // stopped with part of its count left.
    EXPECT_EQ(ReleasesAfterHeroAt(10.0f, 1.7).size(), 1u);
    HeroAt(-10.0f);
    Reenable(spawner);
    EXPECT_EQ(spawner->State, EnumList::EVENTSTATE::Ready);
    EXPECT_EQ(spawner->CurrentSpawnCount, 3);
    EXPECT_TRUE(ReleasesAfterHeroAt(-10.0f, 2.0).empty());  // the hero must come again
    EXPECT_EQ(ReleasesAfterHeroAt(10.0f, 3.0).size(), 3u);
}

TEST_F(ScriptedEventTest, OnlyTheFirstZombieCarriesTheDoorsStarAndNoneWhenTheStarIsAlreadyTaken) {
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "star taken" : "star still there");
        // The second pass marks the star as taken, so the record is cleared at the start of each
        // pass.
        manager->StageStar_Init();
        if (taken) manager->AddStar(1);
        // The second door stands 20 units further on, away from the first, which is still on the
        // stage.
        ZS_EventSpawn* spawner = Door(10.0f + (taken ? 20.0f : 0.0f));
        auto* starGo = rt::GameObject::Create("Star");
        starGo->transform()->SetParent(spawner->transform(), false);
        auto* star = starGo->AddComponent<Star>();
        star->Hide = true;
        star->StarNum = 1;
        Reenable(spawner);  // as its chunk coming into play finds the star on it
        ReleasesAfterHeroAt(spawner->transform()->position().x, 3.0);
        // The link is counted from both ends, stars that follow and zombies that hold one, so a
        // half-made pair shows up.
        int riding = 0;
        for (Star* s : rt::FindObjectsOfType<Star>())
            if (s->bFollow) ++riding;
        int carriers = 0;
        for (const auto& go : pools->PoolDic.at("Zombie_001").PoolList)
            if (go->activeSelf() && go->GetComponent<UnitZombie>()->go_Star) ++carriers;
        EXPECT_EQ(riding, taken ? 0 : 1);
        EXPECT_EQ(carriers, taken ? 0 : 1);
        // Frees the zombies for the next pass and takes the first star's carrier out of play, as
        // the second pass counts over the whole stage and expects none.
        for (const auto& go : pools->PoolDic.at("Zombie_001").PoolList) go->SetActive(false);
    }
}

class BlastTest : public ScriptedEventTest {
protected:
    // The base has already built the stage and loaded the prefab when this runs; the hero is still
    // 20 units away, so the fuse does not start.
    BlastTest() : boom(rt::Instantiate(*blast, {10, 0, 0}, glm::quat(1, 0, 0, 0))->GetComponent<ZS_EventBoom>()) {}

    std::vector<bool> PlanksStanding() const {
        std::vector<bool> standing;
        for (const auto& plank : boom->BoxCollderList) standing.push_back(plank->enabled());
        return standing;
    }
    // Steps on to `seconds` after the hero set the fuse off.
    void To(double seconds) {
        const int target = static_cast<int>(seconds / kFrame + 0.5);
        Frames(target - frames_);
        frames_ = target;
    }

    ZS_EventBoom* boom;
    int frames_ = 0;
};

TEST_F(BlastTest, TheFuseBurnsASecondThenThePlanksGoOneByOneAfterTheBlast) {
    Frames(30);
    EXPECT_EQ(boom->State, EnumList::EVENTSTATE::Ready);  // the hero is far
    HeroAt(10.0f);
    struct Moment {
        double at;  // seconds after the touch
        EnumList::EVENTSTATE state;
        std::vector<bool> planks;
    };
    // The readings lie close on either side of each change: the blast at 1 second, the first plank
    // at 2, the others by 2.6 and 3.1. The blast itself leaves the planks standing.
    const Moment moments[] = {
        {0.9, EnumList::EVENTSTATE::Play, {true, true, true}},  {1.1, EnumList::EVENTSTATE::Hit, {true, true, true}},
        {1.9, EnumList::EVENTSTATE::Hit, {true, true, true}},   {2.1, EnumList::EVENTSTATE::Hit, {false, true, true}},
        {2.6, EnumList::EVENTSTATE::Hit, {false, false, true}}, {3.1, EnumList::EVENTSTATE::Hit, {false, false, false}},
    };
    for (const Moment& m : moments) {
        To(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(boom->State, m.state);
        EXPECT_EQ(PlanksStanding(), m.planks);
    }
}

TEST_F(BlastTest, TheKillZoneTakesTheZombiesInItAndNoneOutside) {
    UnitZombie* inside = AddZombie("Zombie_In");
    UnitZombie* outside = AddZombie("Zombie_Out");
    // 6 and 9 units from the blast at x = 10, with the edge of its kill zone somewhere between
    // them.
    inside->SetUnitPos({6.0f + 10.0f, 0, 0});
    outside->SetUnitPos({9.0f + 10.0f, 0, 0});
    HeroAt(10.0f);
    To(0.9);
    EXPECT_GT(inside->GetCurrentHp(), 0);  // before the blast the zone is off
    To(1.4);
    EXPECT_LE(inside->GetCurrentHp(), 0);
    EXPECT_GT(outside->GetCurrentHp(), 0);
}

TEST_F(BlastTest, SwitchedOffAfterTheBlastItKnocksNothingMoreAndSwitchedOnItIsSetAgain) {
    HeroAt(10.0f);
    To(1.2);
    ASSERT_EQ(boom->State, EnumList::EVENTSTATE::Hit);
    boom->gameObject()->SetActive(false);
    // Well past the time at which the last plank would have gone, so a plank still waiting its
    // turn would show.
    To(3.5);
    EXPECT_EQ(PlanksStanding(), std::vector<bool>({true, true, true}));
    HeroAt(-10.0f);
    boom->gameObject()->SetActive(true);
    // Another 2.5 seconds with the hero away: the blast must neither light its fuse again nor
    // finish the old run.
    To(6.0);
    EXPECT_EQ(boom->State, EnumList::EVENTSTATE::Ready);
    EXPECT_EQ(PlanksStanding(), std::vector<bool>({true, true, true}));
}

TEST_F(BlastTest, ATimingTooShortForItsPlanksIsSaidOnceHoweverOftenItsStretchComesBack) {
    struct Case {
        const char* name;
        std::vector<float> times;
        const char* said;
    };
    // No times leave the blast without a fuse, and a single one covers the first of its three
    // planks.
    const Case cases[] = {{"no fuse", {}, "never goes off"}, {"one plank's delay", {1.0f}, "the rest stay"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto timing = std::make_shared<CheckTimer>();
        timing->TimeList = c.times;
        // Both cases share one blast, so a mark that silenced it for good after the first warning
        // would fail the second.
        boom->CT_CollderHideTime = timing;
        WarningLog log;
        // The timing is looked at when the blast is switched on; four times on must still leave
        // one line in the log.
        for (int i = 0; i < 4; ++i) Reenable(boom);
        EXPECT_EQ(log.Lines(), 1) << log.Text();
        EXPECT_NE(log.Text().find(c.said), std::string::npos) << log.Text();
    }
}

}  // namespace
