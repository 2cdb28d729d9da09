// The road of one stage, played headless on the real content: loading, map, stage, and back.
#include "app/GameTypes.hpp"
#include "core/Manager.hpp"
#include "meta/Menu.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/ZombiePoint.hpp"

#include "support/DeveloperKeysOn.hpp"
#include "support/EnumPrint.hpp"
#include "support/ScriptedKeys.hpp"
#include "support/GameFixture.hpp"
#include "support/LoadingFrames.hpp"
#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using MENU = EnumList::MENU;
using NPCTYPE = EnumList::NPCTYPE;
using BASEINFOTYPE = EnumList::BASEINFOTYPE;

// Each test gets its own fixture object, with a new engine, content library and data folder, so a
// stage won in one test is not saved for the next. The 0 expected after dying relies on that.
class StageFlow : public GameFixture {};

// SetUp loads the scene but steps no frame, so the first two checks see the state before loading
// has run.
TEST_F(StageFlow, LoadingOpensTheMapAfterOneAndAHalfSeconds) {
    EXPECT_EQ(manager->GetMode(), MENU::Loading);
    EXPECT_EQ(manager->Text_LanguageNum, 0);
    ToMap();
    EXPECT_EQ(SceneName(), "1_Menu");
    // With 59 pools this expects 59 / 60 + 1.5, about 2.48 s. The tolerance of 0.05 s is three
    // frames, far less than a second frame for each pool would add.
    EXPECT_NEAR(rt::Time::time(), kPoolFrames / 60.0 + 1.5, 0.05) << "one frame a pool, then 1.5 s";
    EXPECT_EQ(manager->Text_LanguageNum, 2);
    // The fixture keeps the pointer it took in SetUp, so each later check through `manager` needs
    // this same object to outlive the scene change.
    EXPECT_EQ(Manager::Find(), manager) << "the manager survived the load";
    for (const char* persistent : {"5_Sound", "1_ObjectPool", "1_HpBarList", "0_Manager"})
        EXPECT_NE(rt::GameObject::Find(persistent), nullptr) << persistent;
    // The hero is reached through the manager because Find is expected to give null for a hidden
    // object, as the start point's check in the next test shows.
    EXPECT_FALSE(manager->sc_Player->gameObject()->activeSelf()) << "the hero waits hidden on the map";
}

TEST_F(StageFlow, EnteringTheStagePlacesTheHeroAndListsItsUnits) {
    EnterStage0();
    EXPECT_EQ(manager->GetMode(), MENU::GamePlay);
    EXPECT_EQ(manager->GetCurrentStageNum(), 0);
    EXPECT_EQ(manager->GetPlayerPos(), glm::vec3(0.0f));
    EXPECT_TRUE(manager->sc_Player->gameObject()->activeInHierarchy());
    EXPECT_EQ(rt::GameObject::Find("PlayerStartPoint"), nullptr) << "the start point hid itself";
    // The stage's units come from its points, each when the hero nears it: the lists hold
    // whichever have come.
    EXPECT_EQ(rt::FindObjectsOfType<ZombiePoint>().size(), 3u);
    EXPECT_EQ(manager->GetZombieCount(), static_cast<int>(rt::FindObjectsOfType<UnitZombie>().size()));
    std::vector<UnitNpc*> npcs = rt::FindObjectsOfType<UnitNpc>();
    // Each UnitNpc found must be counted as Human, since the Enemy count has to be 0.
    EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Human), static_cast<int>(npcs.size()));
    EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Enemy), 0);
    EXPECT_TRUE(manager->go_Camera[0]->activeSelf());
    EXPECT_TRUE(manager->go_Ui[0]->activeSelf());
    EXPECT_EQ(manager->GetZombieTarget(0), 0.0f);
    EXPECT_EQ(manager->GetZombieTarget(1), -1.0f);
}

TEST_F(StageFlow, ReachingTheFinishWinsAndUnlocksTheNextStage) {
    EnterStage0();
    // At x 20 two frames must pass without a win; at x 25 the win must come within 0.1 s, which
    // RunUntil turns into 6 frames.
    manager->sc_Player->SetUnitPos({20.0f, 0.0f, 0.0f});
    engine.Step(1.0 / 60.0);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(manager->GetMode(), MENU::GamePlay) << "short of the finish";
    manager->sc_Player->SetUnitPos({25.0f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == MENU::StageComplete; }, 0.1));
    EXPECT_FALSE(manager->isGamePlay());
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Max_0_Stage), 1);

    manager->btn_GoMenu();
    ToMap();
    EXPECT_EQ(SceneName(), "1_Menu");
    EXPECT_EQ(manager->GetZombieCount(), 0) << "the stage's zombies left with it";
    EXPECT_EQ(manager->GetNpcCount(NPCTYPE::Human), 0);
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);

    // Winning stage 0 again leaves stage 1 as the newest one.
    EnterStage0();
    manager->sc_Player->SetUnitPos({25.0f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == MENU::StageComplete; }, 0.1));
    // Still 1, not 2: the value does not count wins.
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Max_0_Stage), 1);
}

TEST_F(StageFlow, DyingEndsTheStageAndLeadsBackToTheMap) {
    EnterStage0();
    // No frame is stepped between this call and the checks, so YouDie must switch the mode before
    // it returns.
    manager->YouDie();
    EXPECT_EQ(manager->GetMode(), MENU::YouDie);
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Max_0_Stage), 0);
    manager->btn_GoMenu();
    ToMap();
    EXPECT_EQ(SceneName(), "1_Menu");
    EXPECT_FALSE(manager->isGamePlay());
}

TEST_F(StageFlow, UpgradeScreenAndBackWithTheDeveloperKey) {
    ToMap();
    rt::FindObjectOfType<Menu>()->SceneMove_Upgrade();
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "2_Upgread"; }));
    EXPECT_EQ(manager->GetMode(), MENU::Upgread);
    // This must live until ToMap is done, as its destructor turns the developer keys off again.
    // ToMap only steps frames; the scripted key is what brings the game back.
    const DeveloperKeysOn developer;
    ScriptedKeys keys(engine, "0 tap 0");
    ToMap();
    EXPECT_EQ(SceneName(), "1_Menu");
}

TEST_F(StageFlow, AllContentChecksClean) { EXPECT_GT(library.CheckAll(), 0); }

}  // namespace
