// The stage's watching areas on small authored stages: the electric floor, the key gate, water,
// speech bubbles and the locked wall, played with the real hero and zombies.
#include "world/TriggerRig.hpp"

#include "core/SoundEnums.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "presentation/Hide.hpp"
#include "units/UnitNpc.hpp"
#include "world/Trigger_Damage.hpp"
#include "world/Trigger_EventKey.hpp"
#include "world/Trigger_Fx.hpp"
#include "world/Trigger_IngameEventKey.hpp"
#include "units/ShowPlay.hpp"
#include "units/Trigger_NpcEventKey.hpp"
#include "world/Trigger_SpeechBubble.hpp"
#include "world/Trigger_SpeechBubble_ED.hpp"
#include "world/Trigger_Wall.hpp"
#include "world/ZS_Camera.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using KEY = EnumList::TRIGGERITEMKEY;

// ---------------------------------------------------------------- the electric floor

class ElectricFloorTest : public TriggerRig {
protected:
    static constexpr int kHpMax = 1000;
    static constexpr int kDef = 7;

    // Health and armor are set before the scene is built, because the first test reads the floor's
    // Power before a single frame has run. The pool too is watched first, so sparks are counted
    // from the floor's first step on.
    ElectricFloorTest() {
        hero->Hp = kHpMax;  // his most health; his current health stays plenty
        hero->Def = kDef;
        WatchPool("fx_ElectricDamage_01", "Fx/fx_ElectricDamage_01");
        Build("ElectricFloor");
        floor = Only<Trigger_Damage>();
    }
    // Physics steps taken over `frames` frames.
    int Steps(int frames) {
        // Frames and physics steps need not match one to one, so the steps are worked out from how
        // far the fixed clock moved. The quotient is rounded because float division may land just
        // under a whole number: 24.9999 has to count as 25, not 24.
        const float before = rt::Time::fixedTime();
        Frames(frames);
        return static_cast<int>(std::lround((rt::Time::fixedTime() - before) / rt::Time::fixedDeltaTime()));
    }

    Trigger_Damage* floor = nullptr;
};

TEST_F(ElectricFloorTest, HurtsTheHeroEveryStepHeStandsInsideWithArmorAndAThirdOfHisHealth) {
    // The third of his health is 1000 * 0.3 = 300, and with his armor of 7 on top Power is 307.
    EXPECT_EQ(floor->Power, kDef + static_cast<int>(kHpMax * 0.3f));
    Frames(10);
    EXPECT_EQ(HeroLoss(), 0) << "outside";
    // The floor's left edge is at 4, and an edge counts as outside.
    HeroAt(4.0f);
    Frames(10);
    EXPECT_EQ(HeroLoss(), 0) << "on its edge";
    HeroAt(6.0f);
    const int steps = Steps(30);
    // Guards the sum below: with no steps taken, a loss of 0 would equal 0 * 300 and prove
    // nothing.
    ASSERT_GT(steps, 20);
    // The armor comes off each hit again, leaving the third of his health.
    EXPECT_EQ(HeroLoss(), steps * (floor->Power - kDef));
    EXPECT_GT(Shown("fx_ElectricDamage_01"), 0) << "sparks where he stands";
}

TEST_F(ElectricFloorTest, ShocksTheZombiesStandingOnItAndGoesDeadForGoodWithTheElectricKey) {
    // HeroLoss is expected to be still 0 after the key is given, so he has to keep off the floor
    // while it is live.
    HeroAt(-30.0f);
    UnitZombie* inside = Zombie(0, 6.5f);
    UnitZombie* outside = Zombie(0, 12.0f);
    Frames(2);
    EXPECT_EQ(inside->MainState, EnumList::UNITACTION::stop);
    EXPECT_NE(outside->MainState, EnumList::UNITACTION::stop);
    EXPECT_EQ(inside->CurrentHp, inside->Hp) << "the shock stuns, it does not hurt";
    for (UnitZombie* zombie : {inside, outside}) zombie->gameObject()->SetActive(false);  // only the floor hurts now

    manager->AddItemKey(KEY::Electric, 1);
    // One frame is enough for the floor to see the key and switch its own object off.
    Frames(1);
    EXPECT_FALSE(floor->gameObject()->activeSelf());
    HeroAt(6.0f);
    Frames(30);
    EXPECT_EQ(HeroLoss(), 0);
    floor->gameObject()->SetActive(true);
    // He still stands at 6, where a live floor would hurt him at every step of these frames. A
    // loss of exactly 300 means one step ran, and the floor switched itself off in it.
    Frames(5);
    EXPECT_FALSE(floor->gameObject()->activeSelf()) << "back on, it sees the key again";
    EXPECT_EQ(HeroLoss(), floor->Power - kDef) << "the step that sees the key still finishes";
}

// ---------------------------------------------------------------- the key gate

class EventKeyTest : public TriggerRig {
protected:
    EventKeyTest() {
        Build("EventKey");
        gate = Only<Trigger_EventKey>();
    }
    // Flag and box are checked together, so a gate that calls itself open but still blocks the way
    // does not pass.
    bool Open() const { return gate->bState && !gate->coll_Box->enabled(); }
    Trigger_EventKey* gate = nullptr;
};

// The gate compares for equality. With KeyNum 1 it waits for a count of 2: batches of 1 and 1 give
// 1, then 2, and it opens; a single batch of 3 goes from 0 to 3, and 2 is never seen. Once open it
// stays so when a third key takes the count to 3.
TEST_F(EventKeyTest, OpensExactlyWhenTheCountReachesKeyNumPlusOneNeverWhenItJumpsPast) {
    struct Case {
        const char* name;
        int keyNum;
        std::vector<int> counts;  // keys given, one batch a frame
        bool opens;
    };
    const std::vector<Case> cases = {
        {"the second key of KeyNum 1", 1, {1, 1}, true},
        {"only the first key", 1, {1}, false},
        {"two keys at once, past the count", 1, {3}, false},
        {"the count passes through and goes on", 1, {1, 1, 1}, true},
        {"the first key of KeyNum 0", 0, {1}, true},
        {"a key of another kind", 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one gate, so each starts by clearing what the last one left: the keys go
        // to zero, the off and on brings bState back to false, and the box is enabled by hand. The
        // keys are cleared before the gate comes back, or it could meet the old count.
        manager->ItemKey_Init();
        gate->KeyNum = c.keyNum;
        gate->gameObject()->SetActive(false);
        gate->coll_Box->SetEnabled(true);
        gate->gameObject()->SetActive(true);
        // Keys of another kind must not add to the count. If they did, the first case would read 3
        // and then 4, miss 2, and stay shut.
        manager->AddItemKey(KEY::Heal, 2);
        for (int n : c.counts) {
            manager->AddItemKey(KEY::Key, n);
            // A frame after each batch lets the gate see every total on the way. Without it the
            // batches of 1, 1 and 1 would look like a jump straight to 3.
            Frames(1);
        }
        EXPECT_EQ(Open(), c.opens);
    }
}

TEST_F(EventKeyTest, SwitchedOffAndOnItFiresAgainWhileTheCountStillMatches) {
    // Two keys are KeyNum + 1 for the KeyNum of 1 that the scene gives the gate.
    manager->AddItemKey(KEY::Key, 2);
    Frames(1);
    ASSERT_TRUE(Open());
    gate->gameObject()->SetActive(false);
    gate->coll_Box->SetEnabled(true);
    gate->gameObject()->SetActive(true);
    // Switching the object back on clears the flag at once. The count is still 2, so the next
    // frame opens the gate afresh.
    EXPECT_FALSE(gate->bState);
    Frames(1);
    EXPECT_TRUE(Open());
}

// ---------------------------------------------------------------- water

class WaterTest : public TriggerRig {
protected:
    WaterTest() {
        WatchPool("fx_WaterIn_01", "Fx/fx_WaterIn_01");
        Build("Water");
        water = Only<Trigger_Fx>();
    }
    Trigger_Fx* water = nullptr;
};

TEST_F(WaterTest, TheHerosStepsSplashInAndOutAndRippleUnderHimMovingAndStanding) {
    using SOUND = SoundEnums::SOUNDMENU;
    HeroAt(3.0f);
    Frames(10);
    EXPECT_EQ(manager->sound_FootSound, SOUND::run_Pc);
    EXPECT_EQ(Shown("fx_WaterIn_01"), 0);

    Run(EnumList::DIR::Right, 60);  // in, and on into the middle
    // Stops here if the run did not carry him into the water, since everything after depends on
    // that.
    ASSERT_GT(hero->transform()->position().x, 4.0f);
    EXPECT_EQ(manager->sound_FootSound, SOUND::run_Pc_Water);
    EXPECT_EQ(Shown("fx_WaterIn_01"), 1) << "one splash on the way in";
    // Slot 0 of both ripple lists belongs to the hero; the zombies' slots begin at 1, as the next
    // test reads them.
    EXPECT_TRUE(water->FxMoveList[0]->gameObject()->activeSelf()) << "ripples follow him";
    EXPECT_NEAR(water->FxMoveList[0]->transform()->position().x, hero->transform()->position().x, 0.2f);

    // Run ended with the idle button, so he stands still from here. The wait is long enough for
    // the last moving ripple to finish and go off.
    Frames(70);  // standing
    EXPECT_TRUE(water->FxIdleList[0]->gameObject()->activeSelf()) << "he stands in rings";
    EXPECT_FALSE(water->FxMoveList[0]->gameObject()->activeSelf()) << "the moving ripple has gone";

    HeroAt(10.0f);
    Frames(10);
    EXPECT_EQ(manager->sound_FootSound, SOUND::run_Pc);
    // Shown counts from the moment the pool was first watched, so 2 is the splash in plus the
    // splash out.
    EXPECT_EQ(Shown("fx_WaterIn_01"), 2) << "and one on the way out";
}

TEST_F(WaterTest, OnlyTheFirstFiveZombieSpotsRippleAndTheElectricKeyDrainsIt) {
    HeroAt(-30.0f);
    // Seven zombies make six spots, because 5.5 and 5.55 are close enough to share one. The rings
    // serve five spots, so 7.0 goes without.
    for (float x : {4.5f, 5.0f, 5.5f, 5.55f, 6.0f, 6.5f, 7.0f}) {
        UnitZombie* zombie = Zombie(0, x);
        // Standing still, they keep the exact places that the spots and rings are compared with
        // below.
        zombie->MoveSpeed_Walk = zombie->MoveSpeed_Run = 0.0f;
    }
    Frames(3);
    EXPECT_EQ(water->ZombiePosX.size(), 6u) << "two zombies 0.05 apart stand on one spot";
    std::vector<float> rings;
    // Starts at 1 to leave out the hero's ring, which is checked on its own further down.
    for (std::size_t i = 1; i < water->FxIdleList.size(); ++i)
        if (water->FxIdleList[i]->gameObject()->activeSelf()) rings.push_back(water->FxIdleList[i]->transform()->position().x);
    // The comparison covers order as well: rings are handed out slot by slot from the leftmost
    // spot. It also shows that the shared spot lies at 5.5 and not at 5.55.
    EXPECT_EQ(rings, (std::vector<float>{4.5f, 5.0f, 5.5f, 6.0f, 6.5f})) << "the sixth spot, at 7, has none";
    EXPECT_TRUE(water->FxMoveList[1]->gameObject()->activeSelf()) << "each, first seen, was taken for moving";
    EXPECT_FALSE(water->FxIdleList[0]->gameObject()->activeSelf()) << "the hero's ring waits for him";

    manager->AddItemKey(KEY::Electric, 1);
    Frames(1);
    EXPECT_FALSE(water->gameObject()->activeSelf());
}

// ---------------------------------------------------------------- speech bubbles

class SpeechBubbleTest : public TriggerRig {
protected:
    SpeechBubbleTest() { Build("SpeechBubble"); }
};

TEST_F(SpeechBubbleTest, TheHeroSaysItOnceOverHisHeadWhenStrictlyInside) {
    auto* says = Only<Trigger_SpeechBubble>();
    // The scene also holds an area that waits for a survivor. This makes sure the one found is the
    // hero's, or his steps below would be tried on the wrong area.
    ASSERT_EQ(says->Type, EnumList::UNITTYPE::Player);
    HeroAt(4.0f);
    Frames(5);
    EXPECT_TRUE(markers->bubbles.empty()) << "on the edge";
    // Only 0.05 past the edge and already inside. Five frames there still give one bubble, because
    // the area switches its object off once it has spoken.
    HeroAt(4.05f);
    Frames(5);
    // Has to stop the test when it fails, as the next line reads the first bubble.
    ASSERT_EQ(markers->bubbles.size(), 1u);
    const auto& bubble = markers->bubbles[0];
    EXPECT_EQ(bubble.type, EnumList::SPEECHBUBBLETYPE::Talk);
    EXPECT_EQ(bubble.talk, EnumList::TALK::Help);
    EXPECT_EQ(bubble.floor, 0);
    EXPECT_EQ(bubble.over, hero->transform());
    EXPECT_EQ(bubble.sizeY, hero->Size.y);
    EXPECT_FALSE(says->gameObject()->activeSelf());
    // Nothing but the switch keeps it quiet: it holds no memory of having spoken, so turning the
    // object on is enough for a second bubble.
    says->gameObject()->SetActive(true);
    HeroAt(5.0f);
    Frames(5);
    EXPECT_EQ(markers->bubbles.size(), 2u) << "switched on again it says it again";
}

TEST_F(SpeechBubbleTest, TheAuthorsLabelSwitchesItselfOffInPlay) {
    auto* label = Only<Trigger_SpeechBubble_ED>();
    // It is the component that is off, not its object, and it still holds its link to the speech
    // bubble area.
    EXPECT_FALSE(label->enabled());
    EXPECT_NE(label->sc_Trigger_SpeechBubble.get(), nullptr);
}

// ---------------------------------------------------------------- the locked wall

class LockedWallTest : public TriggerRig {
protected:
    LockedWallTest() {
        // The camera is added first, so it is already there when the wall is enabled.
        camera = AddStageCamera();
        Build("LockedWall");
        wall = Only<Trigger_Wall>();
    }
    ZS_Camera* camera = nullptr;
    Trigger_Wall* wall = nullptr;
};

TEST_F(LockedWallTest, TheIdleHeroSeesTheCameraVisitTheTargetOnceThenTheBubbleEveryFiveSeconds) {
    HeroAt(5.0f);
    // One frame of running inside brings the bubble but not the show. The button is let go at the
    // end of Run, so in the frames that follow he is idle and the show may start.
    Run(EnumList::DIR::Right, 1);
    // Running in, he only says it.
    EXPECT_EQ(markers->bubbles.size(), 1u);
    EXPECT_EQ(wall->ShowTargetState, EnumList::EVENTSTATE::Ready);
    Frames(2);
    ASSERT_EQ(wall->ShowTargetState, EnumList::EVENTSTATE::Play) << "idle inside, the show starts";
    EXPECT_FALSE(manager->isGamePlay());
    float furthest = 0.0f;
    int frames = 0;
    // The limit of 600 frames makes a show that never ends fail at the check below and not hang
    // the run.
    while (wall->ShowTarget && frames < 600) {
        Frames(1);
        ++frames;
        // The camera goes out and comes back, so its place at the end says nothing about the
        // target; the furthest x on the way does.
        furthest = std::max(furthest, camera->transform()->position().x);
    }
    EXPECT_FALSE(wall->ShowTarget);
    // The time is summed from frames and not read from the game clock, since the show runs in real
    // time. The margin of 0.1 s takes in the frames that went by before counting began.
    EXPECT_NEAR(frames * kFrame, 5.0, 0.1) << "2 s there, 1 s held, 2 s back, in real time";
    EXPECT_FLOAT_EQ(furthest, 16.0f) << "it reached the target";
    EXPECT_EQ(wall->ShowTargetState, EnumList::EVENTSTATE::End);
    EXPECT_TRUE(manager->isGamePlay());
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 1.0f);

    // Once per stage load: now only the bubble, again after five seconds.
    const std::size_t said = markers->bubbles.size();
    // Longer than one wait of five seconds and shorter than two, so exactly one more bubble is
    // due. He has been idle inside all along, yet the show does not start again.
    Frames(static_cast<int>(5.5 / kFrame));
    EXPECT_EQ(markers->bubbles.size(), said + 1);
    EXPECT_EQ(wall->ShowTargetState, EnumList::EVENTSTATE::End);
}

TEST_F(LockedWallTest, TheWallStopsTheHeroUntilHeHoldsItsKeyAndThenStaysOpen) {
    // Left at Ready, the show would start as soon as he stood idle inside, and game play would
    // stop in the middle of this test.
    wall->ShowTargetState = EnumList::EVENTSTATE::End;  // the show was seen
    HeroAt(5.0f);
    Run(EnumList::DIR::Right, 120);
    EXPECT_LT(hero->transform()->position().x, 7.0f) << "stopped at the wall";
    EXPECT_TRUE(wall->Coll_WallBox->enabled());

    manager->AddItemKey(KEY::Heal, 1);
    Frames(1);
    EXPECT_FALSE(wall->bWall);
    // Taking the key away before he runs shows that the wall opened for good and does not ask for
    // the key at each touch.
    manager->ItemKey_Init();  // the key spent, the wall stays open
    // The same 120 frames that left him short of 7 now take him past 8, so it was the wall that
    // held him and not the length of the run.
    Run(EnumList::DIR::Right, 120);
    EXPECT_GT(hero->transform()->position().x, 8.0f) << "through";
    EXPECT_FALSE(wall->Coll_WallBox->enabled());
}

}  // namespace

namespace {

// ---------------------------------------------------------------- broken areas

TEST(TriggerContent, AnAreaWithoutItsBoxIsBrokenContentNamingFileObjectAndField) {
    // Only the scenes' library is needed, without the rig or a hero: the mistake is found while
    // the prefab loads, before anything is placed on a stage.
    TriggerScenes scenes;
    struct Case {
        const char* file;
        const char* location;
        const char* problem;
    };
    // The location is the path to the broken component inside the file. For NoBubbleBox it leads
    // into the first child, so the problem names the child 'Says' and not the prefab's root.
    const Case cases[] = {
        {"NoDamageArea", "/components/1", "object 'NoDamageArea': Trigger_Damage needs its field Coll_DamageArea set"},
        {"NullWaterArea", "/components/0", "object 'NullWaterArea': Trigger_Fx needs its field Coll_DamageArea set"},
        {"NoWallBox", "/components/1", "object 'NoWallBox': Trigger_Wall needs its field Coll_WallBox set"},
        {"NoBubbleBox", "/children/0/components/0",
         "object 'Says': Trigger_SpeechBubble needs a BoxCollider on the same object"},
        {"NoEventArea", "/components/0", "object 'NoEventArea': Trigger_IngameEventKey needs its field Coll_TriggerArea set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            scenes.sceneLibrary.LoadTemplate(std::string("Prefab/") + c.file);
            // Reached only if the load did not throw. It records the failure and lets the loop go
            // on to the remaining files.
            ADD_FAILURE() << "loaded";
        } catch (const rt::ContentError& e) {
            EXPECT_EQ(e.file(), std::string(KESTRUNE_TEST_DIR "/fixtures/triggers/Prefab/") + c.file + ".prefab.json");
            EXPECT_EQ(e.location(), c.location);
            EXPECT_EQ(e.problem(), c.problem);
        }
    }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- in-game events

class IngameEventTest : public TriggerRig {
protected:
    IngameEventTest() {
        Build("IngameEvent");
        Frames(1);
    }
    int Keys() { return manager->GetItemKey(KEY::Key); }
};

TEST_F(IngameEventTest, TheHerosArrivalRunsTheEventListOnceAndOtherWatchersNeverFire) {
    HeroAt(12.0f);  // in the area that watches zombies
    // Longer than the half second an event takes to give its key, so a count of 0 means it never
    // fired and not that it is late.
    Frames(60);
    EXPECT_EQ(Keys(), 0);
    HeroAt(6.0f);
    // Twenty frames are too few for the delay and forty are enough, which pins the key between the
    // two checks.
    Frames(20);
    EXPECT_EQ(Keys(), 0) << "the key comes half a second later";
    Frames(20);
    EXPECT_EQ(Keys(), 1);
    // Switched off and on as its chunk is, it stays spent.
    for (auto* area : rt::FindObjectsOfType<Trigger_IngameEventKey>()) {
        area->gameObject()->SetActive(false);
        area->gameObject()->SetActive(true);
    }
    // He leaves and comes in again, so a fresh arrival is tried on the area and not just his
    // standing in it.
    HeroAt(3.0f);
    Frames(2);
    HeroAt(6.0f);
    Frames(60);
    EXPECT_EQ(Keys(), 1);
}

}  // namespace

namespace {

TEST_F(SpeechBubbleTest, ASurvivorInsideSaysItOverHisOwnHeadOnHisFloor) {
    const auto survivor = library.LoadTemplate("Prefab/Chr/Npc_001");
    ASSERT_TRUE(survivor);
    auto* npc = rt::Instantiate(*survivor, {11.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0))->GetComponent<UnitNpc>();
    Frames(3);
    // The hero's own area stays silent, so the single bubble is the survivor's.
    ASSERT_EQ(markers->bubbles.size(), 1u);
    const auto& bubble = markers->bubbles[0];
    EXPECT_EQ(bubble.over, npc->transform());
    EXPECT_EQ(bubble.type, EnumList::SPEECHBUBBLETYPE::Think);
    EXPECT_EQ(bubble.talk, EnumList::TALK::Daddy);
    EXPECT_EQ(bubble.floor, npc->FloorNum);
    EXPECT_EQ(bubble.sizeY, npc->Size.y);
}

}  // namespace

namespace {

// ---------------------------------------------------------------- a survivor's arrival

class NpcEventKeyTest : public TriggerRig {
protected:
    UnitNpc* Survivor(float x) {
        const auto survivor = library.LoadTemplate("Prefab/Chr/Npc_001");
        // gtest's ASSERT macros work only in functions that return void, so a helper that returns
        // a pointer throws.
        if (!survivor) throw std::runtime_error("no survivor template");
        return rt::Instantiate(*survivor, {x, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0))->GetComponent<UnitNpc>();
    }
};

TEST_F(NpcEventKeyTest, TheFirstSurvivorsArrivalRunsItsEventOnceWithACountdownOverHimOnStages25And32) {
    struct Case {
        int stage;
        bool countdown;
    };
    for (const Case& c : {Case{25, true}, Case{32, true}, Case{3, false}}) {
        SCOPED_TRACE(c.stage);
        // The stage is set before the scene is built, as it decides whether the countdown appears.
        Level(c.stage, 0);
        manager->ItemKey_Init();
        markers->timers.clear();
        Build("NpcEventKey");
        HeroAt(12.0f);  // the hero inside is not who it waits for
        // The hero gets the same 40 frames that later suffice for the survivor, so no key here
        // means the event did not run.
        Frames(40);
        EXPECT_EQ(manager->GetItemKey(KEY::Key), 0);
        auto show = std::make_shared<Info_ShowInfo>();
        Only<Trigger_NpcEventKey>()->info_Show = show;
        UnitNpc* npc = Survivor(11.0f);
        // The player is added before any frame runs, so it is on the survivor when his arrival
        // sets off the event.
        auto* player = npc->gameObject()->AddComponent<ShowPlay>();
        Frames(40);
        EXPECT_EQ(manager->GetItemKey(KEY::Key), 1);
        EXPECT_EQ(player->ShowData, show) << "his show plays on him";
        ASSERT_EQ(markers->timers.size(), c.countdown ? 1u : 0u);
        if (c.countdown) {
            EXPECT_EQ(markers->timers[0].over, npc->transform());
            EXPECT_EQ(markers->timers[0].seconds, 10.0f);
            EXPECT_EQ(markers->timers[0].offsetY, -0.5f);
        }
        Frames(60);
        EXPECT_EQ(manager->GetItemKey(KEY::Key), 1) << "once";
        // The next pass builds the scene anew. A survivor left at 11 would set off the new area
        // before its own survivor came, so the old pair is put away and the hero moved out.
        npc->gameObject()->SetActive(false);
        Only<Trigger_NpcEventKey>()->gameObject()->SetActive(false);
        HeroAt(2.0f);
    }
}

}  // namespace
