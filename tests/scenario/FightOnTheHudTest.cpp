// What the fight does to the HUD and the markers on the real first stage: shots lower the gun's
// number, an empty gun shakes it, a slow gun shows its reload ring, a kill's money flies into the
// counter before it is credited, and a hurt zombie's bar follows it and goes with it.
#include "core/EnumList.hpp"
#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "presentation/HpList.hpp"
#include "presentation/IconList.hpp"
#include "presentation/ui_HpBar.hpp"
#include "presentation/ui_InGameInfo.hpp"
#include "presentation/ui_IngameBulletCount.hpp"
#include "presentation/FollowText.hpp"
#include "support/GameFixture.hpp"
#include "units/HeroGuns.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;
using DIR = EnumList::DIR;

// Enters the first stage before each test and borrows the HUD from the manager, so `hud` is only
// usable once SetUp has run.
class FightOnTheHud : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EnterStage0();
        // The cast yields null when the manager's HUD is of another type, and the failed assertion
        // then skips the test body.
        hud = dynamic_cast<ui_InGameInfo*>(&manager->Hud());
        ASSERT_NE(hud, nullptr);
    }

    // A cast to a reference throws std::bad_cast on a wrong type, so callers need no null check.
    IconList& Icons() const { return dynamic_cast<IconList&>(manager->Icons()); }
    std::string GunNumber() const { return hud->Label_BulletAmount.at(0)->text; }

    ui_InGameInfo* hud = nullptr;
};

TEST_F(FightOnTheHud, EachShotLowersTheGunsNumberAndAnEmptyGunShakesIt) {
    HeroGuns& guns = manager->sc_Player->Guns();
    // With a total of 30 the label goes from "30 / 30" to "29 / 30"; a total above 1 keeps the gun
    // loaded after the shot.
    const int total = guns.BulletCount[0];
    ASSERT_GT(total, 1);
    ASSERT_EQ(GunNumber(), std::to_string(total) + " / " + std::to_string(total));
    manager->btn_GunAttack(DIR::None, 0);
    EXPECT_EQ(GunNumber(), std::to_string(total - 1) + " / " + std::to_string(total));

    guns.CurrentBulletCount[0] = 0;
    // A condition that is never true makes RunUntil spend its whole time limit, here one second.
    RunUntil([] { return false; }, 1.0);  // the last shot's delay, and any shake of it, run out
    ASSERT_EQ(hud->tm_img_Gun->localPosition(), glm::vec3(0.0f));
    manager->btn_GunAttack(DIR::None, 0);
    // Read a tenth of a second in, while the number is still displaced, since a finished shake
    // leaves it at zero again.
    RunUntil([] { return false; }, 0.1);
    EXPECT_GT(glm::length(hud->tm_img_Gun->localPosition()), 0.0f) << "the empty gun shakes its number";
}

TEST_F(FightOnTheHud, AKillsMoneyIsCreditedWhenItsCoinReachesTheCounter) {
    ASSERT_TRUE(RunUntil([&] { return manager->GetZombieCount() > 0; }, 1.0)) << "the first stretch sends its zombies";
    const int before = manager->GetBaseInfo(BASEINFOTYPE::Money_0);
    manager->Units().GetZombie(0)->DamageKill();
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Money_0), before) << "nothing is credited before the coin lands";
    const int after = before + manager->StageMoneyValue;
    // The sum must match exactly, so a coin credited twice would miss it and run into the time
    // limit.
    ASSERT_TRUE(RunUntil([&] { return manager->GetBaseInfo(BASEINFOTYPE::Money_0) == after; }, 3.0));
    EXPECT_EQ(manager->GetObtatinMoney(BASEINFOTYPE::Money_0), manager->StageMoneyValue);
    EXPECT_EQ(hud->Label_MoneyCount->text, rt::FormatNumber(after, "#,##0"));
    EXPECT_EQ(manager->StageKillCount, 1);
}

TEST_F(FightOnTheHud, OnlyAGunSlowerThanHalfASecondShowsTheReloadRing) {
    HeroGuns& guns = manager->sc_Player->Guns();
    ui_IngameBulletCount& counter = *Icons().sc_BulletCount;
    // One delay on either side of the half second; the boundary itself is not tried.
    for (const float delay : {0.3f, 1.0f}) {
        SCOPED_TRACE(delay);
        RunUntil([] { return false; }, 1.5);  // the last shot's delay and its ring run out
        guns.GunDelay[0] = delay;
        manager->btn_GunAttack(DIR::None, 0);
        manager->AttackStop();
        EXPECT_TRUE(counter.gameObject()->activeSelf()) << "the count over the hero";
        // Both sides are booleans: at 0.3 the ring must be off (false == false), at 1.0 both its
        // time and its fill must be above zero.
        EXPECT_EQ(counter.GunLoadTime > 0.0f && counter.img_GunLoad->fillAmount > 0.0f, delay > 0.5f);
    }
}

TEST_F(FightOnTheHud, AHurtZombiesBarFollowsItAndGoesWithIt) {
    ASSERT_TRUE(RunUntil([&] { return manager->GetZombieCount() > 0; }, 1.0));
    UnitZombie& zombie = *manager->Units().GetZombie(0);
    const glm::vec3 hero = manager->GetPlayerPos();
    zombie.SetUnitPos(hero + glm::vec3(1.0f, 0.0f, 0.0f));
    zombie.Damage(hero.x, 1, 0.0f);
    // `sc_HpBar` is an index into the bar list and negative without a bar, so this must hold
    // before the cast to an unsigned index below.
    ASSERT_GE(zombie.sc_HpBar, 0) << "a zombie hurt near the hero borrows a bar";
    // The reference is taken while the zombie lives, so the bar can still be watched after the
    // kill.
    ui_HpBar& bar = *Icons().sc_HpList->ui_HpBarList.at(static_cast<std::size_t>(zombie.sc_HpBar));
    EXPECT_TRUE(bar.gameObject()->activeSelf());
    EXPECT_EQ(bar.sc_Follow->Tm_Target.get(), zombie.transform());
    zombie.DamageKill();
    ASSERT_TRUE(RunUntil([&] { return !bar.gameObject()->activeSelf(); }, 0.2)) << "the bar goes with its zombie";
}

}  // namespace
