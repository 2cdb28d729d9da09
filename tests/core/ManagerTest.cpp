/*
 * Drives the Manager through its public operations on an engine stepped by hand, and checks the
 * modes, registries, timers and progress that result. The fixture builds a small stand-alone scene
 * under the manager, and a recording scene loader notes which scene is asked for. Tests about play
 * first go through the map, which picks the hero, and then into a stage, which starts play after a
 * short delay. Much of the rest separates game time, which stops at time scale 0, from real time,
 * which does not; checks are therefore placed a few frames to either side of the moment something
 * is due.
 */
#include "core/Manager.hpp"
#include "core/TimeScaleControl.hpp"

#include "units/ChrList.hpp"
#include "core/Loading.hpp"
#include "core/csKey.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "core/Sound.hpp"

#include "support/DeveloperKeysOn.hpp"
#include "support/EnumPrint.hpp"
#include "support/ScriptedKeys.hpp"
#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

using MENU = EnumList::MENU;
using NPCTYPE = EnumList::NPCTYPE;
using BASEINFOTYPE = EnumList::BASEINFOTYPE;
using EVENTLIST = EnumList::EVENTLIST;

// A fixed step makes runs repeatable and lets waiting times be turned into whole numbers of
// frames.
constexpr double kFrame = 1.0 / 60.0;

// A manager with two cameras, two interface roots, an in-stage root and one hero, as the
// loading scene has them.
class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loader only writes the name down. Asking for a scene then leaves the test's objects
        // in place, and the request itself can be checked.
        engine.SetSceneLoader([this](rt::Scene&, const std::string& name) { loadedScenes.push_back(name); });
        manager = Manager::Instance();
        for (const char* name : {"StageCamera", "UiCamera"}) manager->go_Camera.emplace_back(Child(name));
        for (const char* name : {"Hud", "OtherUi"}) manager->go_Ui.emplace_back(Child(name));
        manager->go_UiRoot_Play = Child("UiRoot_Play");
        auto* list = Child("ChrList")->AddComponent<ChrList>();
        hero = Child("Hero")->AddComponent<UnitPlayer>();
        // The manager is under test, not the hero's own frame (he would fall, having no floor).
        hero->SetEnabled(false);
        list->sc_UnitPlayerList.emplace_back(hero);
        manager->sc_ChrList = list;
        // One frame lets the new components start before the test body touches them.
        Frames(1);
    }

    rt::GameObject* Child(const std::string& name) {
        auto* go = rt::GameObject::Create(name);
        go->transform()->SetParent(manager->transform());
        return go;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Rounded rather than cut off: a quotient such as 0.3 / kFrame may come out just under 18 and
    // would lose a frame.
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kFrame))); }

    // A stage with the hero on it, play input on.
    void EnterStage(const glm::vec3& heroAt) {
        // The map set-up comes first because it chooses the hero whom the stage entry then shows.
        // The 0.2 s afterwards outlast the 0.1 s of game time before play starts, so callers find
        // play already on, provided the time scale is 1.
        manager->Menu_Init();
        manager->GamePlay_Init(heroAt);
        Seconds(0.2);
    }

    TempDataFolder data;  // before the engine: its objects save while they go
    rt::Engine engine;
    std::vector<std::string> loadedScenes;
    Manager* manager = nullptr;
    UnitPlayer* hero = nullptr;
};

TEST_F(ManagerTest, InstanceFindsTheOneManagerAndKeepsItAcrossLoads) {
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(Manager::Find(), manager);
    EXPECT_EQ(manager->gameObject()->name(), "0_Manager");
    EXPECT_EQ(manager->gameObject()->scene(), &engine.persistentScene());
    EXPECT_EQ(manager->GetMode(), MENU::Loading);
}

TEST_F(ManagerTest, ASecondManagerIsRemovedAndTheFirstStays) {
    auto* second = rt::GameObject::Create("Manager_Copy")->AddComponent<Manager>();
    // The surplus manager is disabled at once, but its object only disappears in the course of the
    // next frame, hence the step before the search.
    EXPECT_FALSE(second->enabled());
    Frames(1);
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(rt::FindObjectsOfType<Manager>(), std::vector<Manager*>{manager});
    EXPECT_EQ(rt::GameObject::Find("Manager_Copy"), nullptr);
}

TEST_F(ManagerTest, ModeChangeSwitchesCamerasAndInterfaceRoots) {
    struct Case {
        MENU mode;
        std::vector<bool> cameras, roots;
    };
    // The cameras stay on in play and on its two end screens, and are off elsewhere. Of the
    // interface roots only the first is ever shown, and only during play.
    const std::vector<Case> cases = {
        {MENU::Map, {false, false}, {false, false}},
        {MENU::GamePlay, {true, true}, {true, false}},
        {MENU::StageComplete, {true, true}, {false, false}},
        {MENU::YouDie, {true, true}, {false, false}},
        {MENU::Loading, {false, false}, {false, false}},
        {MENU::Upgread, {false, false}, {false, false}},
        {MENU::Gacha, {false, false}, {false, false}},
        {MENU::DailyMoney, {false, false}, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.mode)));
        // Everything is switched on before each change, so a false in the table shows that this
        // mode switched it off, not that an earlier row had left it off.
        for (auto* list : {&manager->go_Camera, &manager->go_Ui})
            for (auto& go : *list) go->SetActive(true);
        manager->ModeChange(c.mode);
        EXPECT_EQ(manager->GetMode(), c.mode);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(manager->go_Camera[i]->activeSelf(), c.cameras[i]) << "camera " << i;
            EXPECT_EQ(manager->go_Ui[i]->activeSelf(), c.roots[i]) << "root " << i;
        }
    }
}

TEST_F(ManagerTest, MapSetUpTakesHeroZeroHidesHeroesAndResetsTheStage) {
    auto* zombie = Child("Zombie")->AddComponent<UnitZombie>();
    // The zombie registered itself when it was enabled. Taking it out first means that the count
    // of 1 at the end can only come from the map's own search.
    manager->DelZombie(zombie);  // the map finds it in the scene again
    // From here the state is set to the opposite of what the map should leave: play on, its
    // interface shown, time stopped.
    manager->bGamePlay = true;
    manager->go_UiRoot_Play->SetActive(true);
    rt::Time::SetTimeScale(0.0f);
    manager->Menu_Init();
    EXPECT_EQ(manager->GetMode(), MENU::Map);
    EXPECT_EQ(manager->sc_Player.get(), hero);
    EXPECT_FALSE(hero->gameObject()->activeSelf());
    EXPECT_FALSE(manager->go_UiRoot_Play->activeSelf());
    EXPECT_FALSE(manager->isGamePlay());
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
    EXPECT_EQ(manager->GetZombieCount(), 1);
}

TEST_F(ManagerTest, EnteringAStageShowsTheHeroThereAndStartsPlayAfterATenthOfGameTime) {
    manager->Menu_Init();
    // Frozen before the entry, and the entry does not restore it. A full second of frames then
    // passes without play starting, although the hero is already in place.
    rt::Time::SetTimeScale(0.0f);
    manager->GamePlay_Init({4.0f, 1.5f, 0.0f});
    EXPECT_EQ(manager->GetMode(), MENU::GamePlay);
    EXPECT_TRUE(hero->gameObject()->activeSelf());
    EXPECT_TRUE(manager->go_UiRoot_Play->activeSelf());
    Seconds(1.0);
    EXPECT_FALSE(manager->isGamePlay()) << "game time is frozen";
    EXPECT_EQ(manager->GetPlayerPos(), glm::vec3(4.0f, 1.5f, 0.0f));
    // The hero's height of 1.5 lies above the 1.2 where floor 1 begins.
    EXPECT_EQ(manager->GetPlayerFloorNum(), 1);
    rt::Time::SetTimeScale(1.0f);
    // About 0.05 s of the 0.1 s delay; the next wait brings the total to 0.15 s.
    Seconds(0.05);
    EXPECT_FALSE(manager->isGamePlay());
    Seconds(0.1);
    EXPECT_TRUE(manager->isGamePlay());
}

TEST_F(ManagerTest, WhilePlayingTheBlockAndPlayTimeFollowTheHero) {
    EnterStage({0.0f, 0.0f, 0.0f});
    hero->SetUnitPos({17.5f, 0.0f, 0.0f});
    // Set back because entering the stage has already let some play time pass.
    manager->PlayTime = 0.0f;
    Seconds(0.5);
    EXPECT_EQ(manager->PlayerBlockNum, 2);
    EXPECT_NEAR(manager->PlayTime, 0.5f, 1e-3f);
    // A block width that puts 17.5 into block 2 lies between about 5.8 and 8.75, which makes -9
    // between 1.03 and 1.54 blocks. Rounding down would give -2, cutting toward zero gives -1.
    hero->SetUnitPos({-9.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(manager->PlayerBlockNum, -1) << "truncation toward zero";
    manager->GameStop();
    const float before = manager->PlayTime;
    Seconds(0.5);
    EXPECT_EQ(manager->PlayTime, before);
}

TEST_F(ManagerTest, TimeScaleStepsDownInTenPassesAndBackUpInOne) {
    std::vector<float> seen;
    manager->OnTimeScale(-0.1f);
    const float start = rt::Time::realtimeSinceStartup();
    float reachedZeroAt = -1.0f;
    // Samples the scale after each frame for up to 5 s and keeps only changes. The first sample is
    // compared with the starting scale of 1, so the list begins at 0.9 and has ten entries down to
    // 0.
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        const float scale = rt::Time::timeScale();
        if (seen.empty() ? scale != 1.0f : scale != seen.back()) seen.push_back(scale);
        if (scale == 0.0f && reachedZeroAt < 0.0f) reachedZeroAt = rt::Time::realtimeSinceStartup() - start;
    }
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_NEAR(seen.front(), 0.9f, 1e-5f);
    EXPECT_EQ(seen.back(), 0.0f);
    // Ten passes of a tenth of a second in real time. Were the passes timed in game time, each
    // would take longer than the one before as the scale fell.
    EXPECT_NEAR(reachedZeroAt, 1.0f, 0.1f);
    EXPECT_FALSE(manager->TimeScale().co_TimeScale.running()) << "the sequence ends at its target";

    // A step of 1 covers the whole way from 0 in a single pass, so the scale is back within 0.12
    // s.
    manager->OnTimeScale(1.0f);
    Seconds(0.12);
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
    Seconds(0.5);
    EXPECT_FALSE(manager->TimeScale().co_TimeScale.running());
}

TEST_F(ManagerTest, OnlyOneTimeScaleSequenceRuns) {
    // The first argument is the delay, the second the scale to set: nothing has changed after 0.3
    // s, and at 0.6 s the scale is 0.3.
    manager->OnDeleyTimeScale(0.5f, 0.3f);
    Seconds(0.3);
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
    Seconds(0.3);
    EXPECT_NEAR(rt::Time::timeScale(), 0.3f, 1e-6f);

    // A restore started at once must cancel the pending stop: the stop never happens.
    rt::Time::SetTimeScale(1.0f);
    manager->OnDeleyTimeScale(0.5f, 0.0f);
    manager->OnTimeScale(1.0f);
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        ASSERT_EQ(rt::Time::timeScale(), 1.0f) << "the replaced sequence ran, frame " << frame;
    }

    rt::Time::SetTimeScale(0.5f);
    manager->OnTimeScale(-0.1f);
    // Long enough for some steps down from 0.5 but not for all five, so the sequence is stopped
    // halfway. Stopping leaves the scale where it is and does not bring it back to 1.
    Seconds(0.25);
    const float stoppedAt = rt::Time::timeScale();
    EXPECT_LT(stoppedAt, 0.5f);
    manager->OnStopTimeScale();
    Seconds(1.0);
    EXPECT_EQ(rt::Time::timeScale(), stoppedAt);
}

// A behaviour that waits through the manager's real-time wait from inside its own sequence.
class RealTimeWaiter : public rt::Behaviour {
public:
    // Negative until the wait has ended, which lets a test tell "still waiting" from a finishing
    // time.
    float finishedAt = -1.0f;
    void Wait(float seconds) { StartCoroutine(Run(seconds)); }

private:
    rt::Co Run(float seconds) {
        // Awaited inside this behaviour's own coroutine, so the wait is tried as other components
        // would use it, not only through the manager's own operations.
        co_await Manager::Instance()->WaitForSecondsIgnoreTimeScale(seconds);
        finishedAt = rt::Time::realtimeSinceStartup();
    }
};

TEST_F(ManagerTest, GameTimeWaitsFreezeAtScaleZeroWhileRealTimeWaitsRun) {
    auto* mover = Child("Mover");
    auto* shown = Child("Shown");
    auto* waiter = Child("Waiter")->AddComponent<RealTimeWaiter>();
    rt::Time::SetTimeScale(0.0f);
    const float start = rt::Time::realtimeSinceStartup();
    // Three waits of 0.5 s begin together: the move counts game time, while the switching off and
    // the waiter count real time. With the scale at 0 only the last two can finish in the 2 s that
    // follow.
    manager->TrailMove(mover->transform(), {5.0f, 0.0f, 0.0f}, 0.5f);
    manager->GameObjectActive(shown, false, 0.5f);
    waiter->Wait(0.5f);
    Seconds(2.0);
    EXPECT_EQ(mover->transform()->position(), glm::vec3(0.0f)) << "game-time wait ran at scale 0";
    EXPECT_FALSE(shown->activeSelf()) << "real-time wait did not run";
    EXPECT_NEAR(waiter->finishedAt - start, 0.5f, 0.05f);

    rt::Time::SetTimeScale(1.0f);
    // The move's delay starts to count only now. At 0.4 s the object is still at its start and by
    // 0.6 s it is at the target, so it jumps there at the end instead of gliding.
    Seconds(0.4);
    EXPECT_EQ(mover->transform()->position(), glm::vec3(0.0f));
    Seconds(0.2);
    EXPECT_EQ(mover->transform()->position(), glm::vec3(5.0f, 0.0f, 0.0f));
}

TEST_F(ManagerTest, ARealTimeWaitOfNoTimeEndsAtTheEndOfTheFrame) {
    auto* waiter = Child("Waiter")->AddComponent<RealTimeWaiter>();
    for (float seconds : {0.0f, -1.0f}) {
        waiter->finishedAt = -1.0f;
        waiter->Wait(seconds);
        // Checked before a frame has run: even a wait of zero or less must not finish inside the
        // call that started it, but only when the frame ends.
        EXPECT_LT(waiter->finishedAt, 0.0f) << seconds << " s ended before the frame did";
        Frames(1);
        EXPECT_GE(waiter->finishedAt, 0.0f) << seconds;
    }
}

TEST_F(ManagerTest, GameStartWaitsRealSeconds) {
    // With game time frozen, play can only begin through a real-time delay: not yet after 0.4 s,
    // but by 0.6 s.
    rt::Time::SetTimeScale(0.0f);
    manager->GameStart(0.5f);
    Seconds(0.4);
    EXPECT_FALSE(manager->isGamePlay());
    Seconds(0.2);
    EXPECT_TRUE(manager->isGamePlay());
}

class EventListTest : public ManagerTest {
protected:
    // The delay at an index is waited out before the step at the same index. The two lists may
    // differ in length, which some tests use on purpose.
    std::shared_ptr<IngameEventList> List(std::vector<float> hitTime, std::vector<EVENTLIST> steps) {
        auto list = std::make_shared<IngameEventList>();
        list->HitTime = std::move(hitTime);
        list->EventList = std::move(steps);
        return list;
    }
};

TEST_F(EventListTest, StepsRunOneAfterAnotherEachAfterItsOwnDelay) {
    auto* box = Child("Box");
    // The steps fall due at 0.2, 0.5 and 0.5 s, because each delay counts from the step before.
    // The checks come at about 0.1, 0.25 and 0.55 s.
    manager->OnIngameEvent(box, List({0.2f, 0.3f, 0.0f}, {EVENTLIST::NpcOn, EVENTLIST::NpcOff, EVENTLIST::StageComplete}), 0);
    Seconds(0.1);
    EXPECT_FALSE(manager->GetNpcActive());
    Seconds(0.15);
    EXPECT_TRUE(manager->GetNpcActive());
    EXPECT_EQ(manager->GetMode(), MENU::Loading);
    Seconds(0.3);
    EXPECT_FALSE(manager->GetNpcActive());
    EXPECT_EQ(manager->GetMode(), MENU::StageComplete);
}

TEST_F(EventListTest, KeyStepsAddTheirKeyAndEachStepPlaysItsSound) {
    using KEY = EnumList::TRIGGERITEMKEY;
    using SOUNDMENU = Sound::SOUNDMENU;
    auto* box = Child("Box");
    auto list = List({0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
                     {EVENTLIST::ItemKey_Heal, EVENTLIST::ItemKey_Electric, EVENTLIST::ItemKey_Key, EVENTLIST::CashBox,
                      EVENTLIST::ItemKey_Key});
    // One sound fewer than there are steps. The fifth step still adds its key but plays nothing,
    // so the last sound noted remains that of the fourth.
    list->SoundList = {SOUNDMENU::ItemGet, SOUNDMENU::GachaOpen, SOUNDMENU::Btn_Middle, SOUNDMENU::Btn_Samll};
    struct After {
        int heal, electric, key;
        SOUNDMENU sound;
    };
    const std::vector<After> steps = {{1, 0, 0, SOUNDMENU::ItemGet},
                                      {1, 1, 0, SOUNDMENU::GachaOpen},
                                      {1, 1, 1, SOUNDMENU::Btn_Middle},
                                      {1, 1, 1, SOUNDMENU::Btn_Samll},
                                      {1, 1, 2, SOUNDMENU::Btn_Samll}};  // the list has no sound for it
    manager->OnIngameEvent(box, list, 0);
    // Shifts the checks to the middle between two steps, which are 0.1 s apart, so a frame more or
    // less does not change what is seen.
    Seconds(0.05);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Seconds(0.1);
        EXPECT_EQ(manager->GetItemKey(KEY::Heal), steps[i].heal) << "step " << i;
        EXPECT_EQ(manager->GetItemKey(KEY::Electric), steps[i].electric) << "step " << i;
        EXPECT_EQ(manager->GetItemKey(KEY::Key), steps[i].key) << "step " << i;
        EXPECT_EQ(Sound::Instance()->EffectSound, steps[i].sound) << "step " << i;
    }
}

TEST_F(EventListTest, AnObjectDisabledDuringADelayDropsTheRest) {
    auto* box = Child("Box");
    manager->OnIngameEvent(box, List({0.2f, 0.5f}, {EVENTLIST::NpcOn, EVENTLIST::NpcOff}), 0);
    Seconds(0.3);
    ASSERT_TRUE(manager->GetNpcActive());
    // The second step would be due at about 0.7 s, and the box stays off from 0.3 to 0.8 s.
    // Switching it on again must not bring the step back.
    box->SetActive(false);
    Seconds(0.5);  // the second delay ends while the box is off
    box->SetActive(true);
    Seconds(1.0);
    EXPECT_TRUE(manager->GetNpcActive()) << "the dropped step ran";
}

TEST_F(EventListTest, NothingRunsForAnEmptyListAMissingOrInactiveObjectOrAStepPastTheEnd) {
    auto* box = Child("Box");
    auto* hidden = Child("Hidden");
    hidden->SetActive(false);
    // With no delay, a list that wrongly ran would change the mode almost at once, well within the
    // half second waited below.
    const auto complete = List({0.0f}, {EVENTLIST::StageComplete});
    manager->OnIngameEvent(box, List({}, {EVENTLIST::StageComplete}), 0);
    manager->OnIngameEvent(nullptr, complete, 0);
    manager->OnIngameEvent(box, nullptr, 0);
    manager->OnIngameEvent(hidden, complete, 0);
    // The only step has index 0, so starting at 1 is already past the end.
    manager->OnIngameEvent(box, complete, 1);
    Seconds(0.5);
    EXPECT_EQ(manager->GetMode(), MENU::Loading);
}

TEST_F(EventListTest, AListWithFewerStepsThanDelaysStopsAtTheEnd) {
    auto* box = Child("Box");
    // The second delay has no step to go with it; the list must end there without reading beyond
    // its steps.
    manager->OnIngameEvent(box, List({0.1f, 0.1f}, {EVENTLIST::NpcOn}), 0);
    Seconds(0.5);
    EXPECT_TRUE(manager->GetNpcActive());
}

TEST_F(ManagerTest, ZombieRegistryHasNoDuplicatesAndFollowsEnableState) {
    auto* go = Child("Zombie");
    auto* zombie = go->AddComponent<UnitZombie>();
    EXPECT_EQ(manager->GetZombieCount(), 1) << "registered on enable";
    // The zombie is already in the list from being enabled, so adding it by hand must change
    // nothing.
    manager->AddZombie(zombie);
    EXPECT_EQ(manager->GetZombieCount(), 1);
    go->SetActive(false);
    EXPECT_EQ(manager->GetZombieCount(), 0) << "unregistered on disable";
    go->SetActive(true);
    EXPECT_EQ(manager->GetZombieCount(), 1);
}

TEST_F(ManagerTest, NpcRegistryKeepsDuplicatesAndOnlyEnemyMeansTheEnemyList) {
    auto* npc = Child("Survivor")->AddComponent<UnitNpc>();
    EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Human), 1) << "registered on enable";
    // Unlike the zombie list, this one takes the same unit twice, and a removal takes out one
    // entry at a time: 2 goes to 1, not to 0.
    manager->AddNpc(NPCTYPE::Human, npc);
    EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Human), 2);
    // None and All do not combine the lists: both read the one that Human reads.
    for (NPCTYPE other : {NPCTYPE::None, NPCTYPE::All}) {
        EXPECT_EQ(manager->GetNpcCount(other), 2);
        EXPECT_EQ(manager->GetNpc(other, 1), npc);
    }
    EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Enemy), 0);
    manager->DelNpc(NPCTYPE::Human, npc);
    EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Human), 1);

    auto* go = Child("Raider");
    // Switched off while the flag is set, because the unit registers when it is enabled and the
    // flag decides which list it joins. Enabled first, it would be counted as a Human.
    go->SetActive(false);
    go->AddComponent<UnitNpc>()->bEnemy = true;
    go->SetActive(true);
    EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Enemy), 1);
    go->SetActive(false);
    EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Enemy), 0);
}

TEST_F(ManagerTest, StageEntryRebuildsTheRegistriesFromTheScene) {
    auto* survivor = Child("Survivor")->AddComponent<UnitNpc>();
    auto* raider = Child("Raider");
    raider->SetActive(false);
    raider->AddComponent<UnitNpc>()->bEnemy = true;
    raider->SetActive(true);
    Child("Zombie")->AddComponent<UnitZombie>();
    // A deliberate duplicate: the count of 1 after the entry shows that the list was emptied and
    // filled anew, not merely added to.
    manager->AddNpc(NPCTYPE::Human, survivor);
    manager->bNpcActive = true;
    EnterStage({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Human), 1);
    EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Enemy), 1);
    EXPECT_EQ(manager->GetZombieCount(), 1);
    EXPECT_FALSE(manager->GetNpcActive());
}

TEST_F(ManagerTest, QueriesReadTheRegisteredUnits) {
    auto* zombieGo = Child("Zombie");
    zombieGo->transform()->SetPosition({3.0f, 1.6f, 2.0f});
    auto* zombie = zombieGo->AddComponent<UnitZombie>();
    zombie->Size = {0.4f, 1.0f};
    auto* npcGo = Child("Survivor");
    npcGo->transform()->SetPosition({-2.0f, 3.0f, 0.0f});
    npcGo->AddComponent<UnitNpc>();
    // The depth of 2 is replaced by 0.
    EXPECT_EQ(manager->GetZombiePos_Vector2(0), glm::vec3(3.0f, 1.6f, 0.0f));
    // The order is left, bottom, right, top. The width is centred on the position, 3 - 0.2 to 3 +
    // 0.2, while the height rises from it, 1.6 to 1.6 + 1.0.
    const auto box = manager->GetZombieCollBoxSize(0);
    EXPECT_FLOAT_EQ(box[0], 2.8f);
    EXPECT_FLOAT_EQ(box[1], 1.6f);
    EXPECT_FLOAT_EQ(box[2], 3.2f);
    EXPECT_FLOAT_EQ(box[3], 2.6f);
    EXPECT_EQ(manager->GetNpcFloorNum(NPCTYPE::Human, 0), 2);
    // The position -2 is less than one block left of the origin, so cutting toward zero puts it in
    // block 0.
    EXPECT_EQ(manager->GetNpcBlockNum(NPCTYPE::Human, 0), 0);
    EXPECT_EQ(manager->GetNpcPosX(NPCTYPE::Human, 0), -2.0f);
}

TEST_F(ManagerTest, ZombieTargetIsTheHeroOnlyOnHisFloor) {
    EnterStage({6.0f, 1.5f, 0.0f});
    // A zombie on floor 1, where the hero stands, gets his x of 6; for other floors the answer is
    // -1.
    const std::vector<std::pair<int, float>> cases = {{1, 6.0f}, {0, -1.0f}, {2, -1.0f}, {-1, -1.0f}};
    for (const auto& [floor, target] : cases) EXPECT_EQ(manager->GetZombieTarget(floor), target) << floor;
    // The floor below ground counts like the others: at height -1 the hero is on floor -1 and can
    // be targeted there.
    hero->SetUnitPos({6.0f, -1.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(manager->GetZombieTarget(-1), 6.0f);
}

TEST_F(ManagerTest, HeroBoxAndPickUpTest) {
    hero->Size = {0.2f, 0.5f};
    EnterStage({1.0f, 0.0f, 0.0f});
    // Picking up reaches the full width of 0.2 to either side and from the feet to 0.5 above, with
    // the edges left out: 1.19 is inside, 1.2 and 0.8 are not. The hero's box is narrower, half
    // the width to either side, from 0.9 to 1.1.
    const std::vector<std::tuple<float, float, bool>> cases = {
        {1.0f, 0.25f, true}, {1.19f, 0.1f, true}, {1.2f, 0.1f, false}, {0.81f, 0.49f, true},
        {1.0f, 0.0f, false}, {1.0f, 0.5f, false}, {0.8f, 0.2f, false}};
    for (const auto& [x, y, inside] : cases) EXPECT_EQ(manager->GetPlayerEnter(x, y), inside) << x << ", " << y;
    const auto box = manager->GetPlayerCollBoxSize();
    EXPECT_FLOAT_EQ(box[0], 0.9f);
    EXPECT_FLOAT_EQ(box[2], 1.1f);
}

TEST_F(ManagerTest, WinningTheNewestStageUnlocksTheNextOnly) {
    struct Case {
        int max, current, expectedMax;
    };
    // The highest stage moves only when the stage won equals it. Winning an older one (2 of 5)
    // leaves it alone, and so does a current stage beyond it (6 with 4).
    for (const auto& c : std::vector<Case>{{3, 3, 4}, {5, 2, 5}, {0, 0, 1}, {4, 6, 4}}) {
        manager->ModeChange(MENU::GamePlay);  // each case a stage of its own being played
        manager->SetBaseInfo(BASEINFOTYPE::Max_0_Stage, c.max);
        manager->SetCurrentStageNum(c.current);
        manager->StageComplete();
        EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Max_0_Stage), c.expectedMax) << c.max << " " << c.current;
        EXPECT_EQ(manager->GetMode(), MENU::StageComplete);
    }
}

TEST_F(ManagerTest, WinningTheNewestStageIsReportedAsAnUnlock) {
    Child("Loading")->AddComponent<Loading>();  // start-up points the reports at the data folder
    Frames(1);
    for (const auto& [max, current] : std::vector<std::pair<int, int>>{{3, 3}, {5, 2}, {7, 7}}) {
        manager->ModeChange(MENU::GamePlay);
        manager->SetBaseInfo(BASEINFOTYPE::Max_0_Stage, max);
        manager->SetCurrentStageNum(current);
        manager->StageComplete();
    }
    std::ifstream in(data.path() / rt::Analytics::kFileName);
    std::vector<nlohmann::json> events;
    // The report file holds one JSON object per line, so each line is parsed on its own.
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u) << "only the newest stage unlocks";
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The trailing space is part of the event name. The field carries the stage that was won,
        // 3 and 7, not the one it opens.
        EXPECT_EQ(events[i]["event"], "Stage UnLock ");
        EXPECT_EQ(events[i]["fields"], (nlohmann::json{{"Stage", i == 0 ? 3 : 7}}));
    }
}

TEST_F(ManagerTest, WinningSlowsTheZombies) {
    auto* zombie = Child("Zombie")->AddComponent<UnitZombie>();
    zombie->MoveSpeed = 2.0f;
    manager->StageComplete();
    // Winning multiplies the speed by 0.7: 2.0 becomes 1.4.
    EXPECT_FLOAT_EQ(zombie->MoveSpeed, 1.4f);
}

TEST_F(ManagerTest, StageMoneyValueGrowsEveryTenStages) {
    // Stage numbers start at 0, so the value is (stage + 1) / 10 + 1 in whole numbers: 8 gives 9 /
    // 10 + 1 = 1, 9 gives 2, and 40 gives 41 / 10 + 1 = 5.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {8, 1}, {9, 2}, {18, 2}, {19, 3}, {28, 3}, {29, 4}, {40, 5}};
    for (const auto& [stage, value] : cases) {
        manager->SetCurrentStageNum(stage);
        manager->Save_BaseInfo();  // the map reloads the progress
        manager->Menu_Init();
        EXPECT_EQ(manager->StageMoneyValue, value) << stage;
    }
}

TEST_F(ManagerTest, DyingAndLeavingTheStage) {
    EnterStage({0.0f, 0.0f, 0.0f});
    manager->YouDie();
    EXPECT_EQ(manager->GetMode(), MENU::YouDie);
    // Dying hides the play interface but keeps the cameras, so the stage stays in view behind the
    // end screen.
    EXPECT_TRUE(manager->go_Camera[0]->activeSelf());
    manager->btn_GoMenu();
    Frames(1);
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"1_Menu"});
}

TEST_F(ManagerTest, ObtainedMoneySplitsByType) {
    manager->AddObtainMoney(BASEINFOTYPE::Money_0, 3);
    manager->AddObtainMoney(BASEINFOTYPE::Money_0, 2);
    // Only Money_0 has a sum of its own. Other types share a second one, which is why what is
    // added as CashCount can be read back below as Current_0_Stage. Cash is counted apart from
    // both.
    manager->AddObtainMoney(BASEINFOTYPE::CashCount, 7);
    manager->AddObtainCash(4);
    EXPECT_EQ(manager->GetObtatinMoney(BASEINFOTYPE::Money_0), 5);
    EXPECT_EQ(manager->GetObtatinMoney(BASEINFOTYPE::Current_0_Stage), 7);
    EXPECT_EQ(manager->GetObtatinCash(), 4);
    // Entering a stage clears what was obtained before.
    EnterStage({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(manager->GetObtatinMoney(BASEINFOTYPE::Money_0), 0);
    EXPECT_EQ(manager->GetObtatinCash(), 0);
}

TEST_F(ManagerTest, AllStageLevelsFlag) {
    // Only a stored 1 means yes; 2 is as false as 0. Asking also copies the answer into the
    // manager's field, so both are checked.
    for (const auto& [stored, expected] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}}) {
        manager->SetBaseInfo(BASEINFOTYPE::AllStageLv, stored);
        EXPECT_EQ(manager->GetAllStageLv(), expected);
        EXPECT_EQ(manager->bAllStageLv, expected);
    }
}

TEST_F(ManagerTest, GachaTableDecodesTensAsTypeAndUnitsAsItem) {
    // The type stops at 5 and the remainder goes to the item: 73 becomes type 5, item 73 - 50 =
    // 23. A single digit such as 9 is type 0.
    manager->GachaInfo_Init("3/12/25/37/41/56/9/10/73");
    const std::vector<GachaPrize> expected = {{0, 3}, {1, 2}, {2, 5}, {3, 7}, {4, 1}, {5, 6}, {0, 9}, {1, 0}, {5, 23}};
    ASSERT_EQ(manager->Gacha().dic_GachaInfo.size(), expected.size());
    for (int k = 0; k < static_cast<int>(expected.size()); ++k) EXPECT_EQ(manager->GetGachaInfo(k), expected[k]) << k;
    // An index outside the table gives an empty result, at either end.
    EXPECT_FALSE(manager->GetGachaInfo(9));
    EXPECT_FALSE(manager->GetGachaInfo(-1));

    // The new table replaces the old one entirely. Reading stops at the damaged piece, so the 5
    // after it is lost and one entry remains.
    manager->GachaInfo_Init("4/oops/5");
    EXPECT_EQ(manager->Gacha().dic_GachaInfo.size(), 1u) << "a new table is read, up to the damage";
    EXPECT_EQ(manager->GetGachaInfo(0), (GachaPrize{0, 4}));
}

TEST_F(ManagerTest, DeveloperKeys) {
    // Must stay in scope for the whole test: without it the same keys do nothing, as the next test
    // shows.
    const DeveloperKeysOn developer;
    EnterStage({5.0f, 1.5f, 0.0f});
    // The script's times are real seconds from this line on, so X still arrives on time although Z
    // has slowed the game to a tenth. The checks follow each key by about 0.1 s, except that 0 is
    // looked at once while held, at about 2.05 s, and once after its release.
    ScriptedKeys keys(engine, "0.5 tap Z\n1.0 tap X\n1.5 tap 9\n2.0 press 0\n2.2 release 0\n");
    Seconds(0.6);
    EXPECT_FLOAT_EQ(rt::Time::timeScale(), 0.1f);
    Seconds(0.5);
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
    Seconds(0.5);
    EXPECT_EQ(manager->GetPlayerPos(), glm::vec3(0.0f)) << "9 puts the hero back at the origin";
    EXPECT_EQ(manager->GetPlayerFloorNum(), 0);
    Seconds(0.45);
    EXPECT_TRUE(loadedScenes.empty()) << "0 acts when it is let go";
    Seconds(0.2);
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"1_Menu"});
}

TEST_F(ManagerTest, WithoutTheDeveloperFlagTheDeveloperKeysDoNothing) {
    const glm::vec3 start{5.0f, 1.5f, 0.0f};
    EnterStage(start);
    ScriptedKeys keys(engine, "0.5 tap Z\n1.0 tap X\n1.5 tap 9\n2.0 tap 0\n");
    Seconds(0.6);
    EXPECT_EQ(rt::Time::timeScale(), 1.0f) << "Z";
    // Moved away from 1 by hand, since at the normal scale an X that did act would leave nothing
    // to see.
    rt::Time::SetTimeScale(0.5f);
    Seconds(0.5);
    EXPECT_EQ(rt::Time::timeScale(), 0.5f) << "X";
    rt::Time::SetTimeScale(1.0f);
    Seconds(0.5);
    EXPECT_EQ(manager->GetPlayerPos(), start) << "9";
    Seconds(0.6);
    EXPECT_TRUE(loadedScenes.empty()) << "0";
    EXPECT_TRUE(manager->isGamePlay());
}

TEST_F(ManagerTest, OpeningTheMapHandsTheWholeSecondsToTheAdClocks) {
    using CLOCK = csKeyEnums::VIDETIMELIST;
    // Read beforehand so that the test relies only on the difference: of the 2.9 s, the 2 whole
    // ones are added to both clocks.
    const int before = csKey::GetVideoTime(CLOCK::MoneyMul);
    manager->AddVideoTime = 2.9f;
    manager->Menu_Init();
    EXPECT_EQ(csKey::GetVideoTime(CLOCK::MoneyMul), before + 2);
    EXPECT_EQ(csKey::GetVideoTime(CLOCK::StartReset), before + 2);
    EXPECT_EQ(manager->GetAddVideoTime(), 0.0f) << "the fraction is dropped with the hand-over";
}

TEST_F(ManagerTest, MapPlacesEachHeroAtItsPosition) {
    auto* spot = Child("Spot")->transform();
    spot->SetPosition({3.0f, 4.5f, -1.0f});
    // The position gets a rotation of its own so that the last check means something: placing a
    // hero sets the position object itself back to no rotation.
    spot->SetRotation(glm::quat(glm::vec3(0.0f, 1.2f, 0.0f)));
    manager->Menu_Init();
    ASSERT_FALSE(hero->gameObject()->activeSelf());
    manager->Menu_ChrPos({spot, nullptr});  // a second position has no hero: skipped
    Frames(1);
    EXPECT_TRUE(hero->gameObject()->activeSelf());
    EXPECT_EQ(manager->GetPlayerPos(), glm::vec3(3.0f, 4.5f, -1.0f));
    EXPECT_EQ(spot->rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(ManagerTest, AdClockCountsRealTimeEverywhere) {
    // No stage is being played and game time stands still, yet the clock gains the full second.
    rt::Time::SetTimeScale(0.0f);
    const float before = manager->AddVideoTime;
    Seconds(1.0);
    EXPECT_NEAR(manager->AddVideoTime - before, 1.0f, 1e-3f);
}

}  // namespace
