// A survivor rescued on a small stage of one long room (tests/fixtures/rescue) with the real hero,
// the survivor's and a zombie's templates, driven through the hero's move button: the survivor
// wakes as the hero sets off, follows him to the finish and the stage is won with him alive (and
// stays won whatever befalls him after); killed on the way, he loses the stage, and the finish
// then wins nothing.
#include "core/Manager.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/scene/GameObject.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"

#include "support/EnumPrint.hpp"
#include "support/StageRig.hpp"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

using DIR = EnumList::DIR;
using MENU = EnumList::MENU;
using BASEINFOTYPE = EnumList::BASEINFOTYPE;

class Rescue : public StageRig {
protected:
    static constexpr float kFinishStart = 16.0f;

    Rescue() {
        hero = AddHero();
        AddStageCamera();
        stage = BuildFixture("rescue/Rescue.scene.json");
        if (!Until([&] { return manager->isGamePlay(); }, 1.0)) throw std::runtime_error("play never began");
        survivor = stage->GetComponentInChildren<UnitNpc>(true);
        if (!survivor) throw std::runtime_error("no survivor in the fixture");
        hero->Hp = hero->CurrentHp = 100000;  // the zombie's blows must not end the stage through him
    }

    bool Over() const { return manager->GetMode() != MENU::GamePlay; }
    // The move button held right until x or the end of the stage, at most `seconds`.
    bool RunTo(float x, double seconds, const std::function<void()>& each = {}) {
        const bool there = Until([&] { return hero->UnitPos.x >= x || Over(); }, seconds, [&] {
            manager->btn_Move(DIR::Right);
            if (each) each();
        });
        manager->btn_PlayerIdle();
        return there;
    }

    UnitPlayer* hero = nullptr;
    UnitNpc* survivor = nullptr;
    rt::GameObject* stage = nullptr;
};

TEST_F(Rescue, TheSurvivorFollowsTheHeroToTheFinishAndTheStageIsWonWithHimAlive) {
    const float waiting = survivor->UnitPos.x;
    Frames(30);
    EXPECT_FALSE(manager->GetNpcActive());
    EXPECT_FLOAT_EQ(survivor->UnitPos.x, waiting) << "he waits until the hero sets off";

    // The hero runs faster than he does: short of the finish the hero lets him catch up.
    ASSERT_TRUE(RunTo(kFinishStart - 2.0f, 10.0));
    EXPECT_TRUE(manager->GetNpcActive()) << "the hero's first steps woke him";
    EXPECT_GT(survivor->UnitPos.x, waiting + 8.0f) << "he came along";
    ASSERT_TRUE(Until([&] { return std::abs(hero->UnitPos.x - survivor->UnitPos.x) <= 1.0f; }, 4.0))
        << "he caught up, " << hero->UnitPos.x - survivor->UnitPos.x << " behind";
    ASSERT_TRUE(RunTo(100.0f, 5.0));
    ASSERT_EQ(manager->GetMode(), MENU::StageComplete);
    EXPECT_TRUE(survivor->isLife());
    EXPECT_EQ(survivor->CurrentHp, survivor->Hp) << "unhurt";
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Max_0_Stage), 1) << "the next stage opened";

    const float heroAt = hero->UnitPos.x, survivorAt = survivor->UnitPos.x;
    Frames(60);
    EXPECT_GT(hero->UnitPos.x, heroAt + 0.5f) << "the hero walks out";
    EXPECT_GT(survivor->UnitPos.x, survivorAt + 0.5f) << "and the survivor with him";

    survivor->Damage(survivor->CurrentHp + 1, DIR::Left, false);
    Frames(30);
    EXPECT_EQ(manager->GetMode(), MENU::StageComplete) << "a won stage stays won";
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Max_0_Stage), 1);
}

TEST_F(Rescue, ASurvivorKilledOnTheWayLosesTheStageAndTheFinishThenWinsNothing) {
    const auto kind = library.LoadTemplate("Prefab/Chr/Zombie_000");
    ASSERT_TRUE(kind);
    auto* zombie = rt::Instantiate(*kind, {9.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0))->GetComponent<UnitZombie>();
    zombie->Hp = zombie->CurrentHp = 100000;  // nobody here can kill it
    survivor->SetNpcState(false, false, true, true);  // an unarmed survivor: he cannot hold it off

    ASSERT_TRUE(RunTo(13.0f, 20.0)) << "past the zombie, short of the finish";
    ASSERT_EQ(manager->GetMode(), MENU::GamePlay);
    ASSERT_TRUE(Until([&] { return Over(); }, 30.0)) << "the zombie got to the survivor";
    EXPECT_EQ(manager->GetMode(), MENU::YouDie);
    EXPECT_FALSE(survivor->isLife());
    EXPECT_TRUE(hero->isLife());

    hero->SetUnitPos({kFinishStart + 2.0f, 0.0f, 0.0f});  // in the finish after all
    Frames(30);
    EXPECT_EQ(manager->GetMode(), MENU::YouDie);
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Max_0_Stage), 0) << "nothing opened";
}

}  // namespace
