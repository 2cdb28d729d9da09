// The shop on the real content, its buttons tapped: each free reward pays once after a video
// watched to the end, flies its icons into the shop's counter, then cools down (money and cash)
// and is used up for the day, and is back once the game loads on the next day; a second tap
// while a video plays or before the cool-down runs takes nothing. The state texts in both
// languages, and pictures of the shop.
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/TimeCtrlKey.hpp"
#include "core/ui_Text_Localization.hpp"
#include "meta/ShopMenu.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "rewards/TimeController.hpp"

#include "support/MapPopupRig.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;

class ShopMenuTest : public MapPopupRig {
protected:
    ShopMenuTest() : shop(*Make("ShopMenu").GetComponent<ShopMenu>()) {}

    void Open() {
        shop.Show();
        Run(0.1);
    }
    int Left(TimeCtrlKey key) { return Timer().GetIntDailyRefresh(key).Value(); }
    void SetLeft(TimeCtrlKey key, int n) { Timer().GetIntDailyRefresh(key).SetValue(n); }
    // Flying copies of an icon template under a reward's button.
    static int Flying(const FreeVideoItem& item, const std::string& icon) {
        const rt::Transform* button = item.free_btn->transform();
        int n = 0;
        for (int i = 0; i < button->childCount(); ++i) n += button->GetChild(i)->gameObject()->name().starts_with(icon);
        return n;
    }
    static bool Offered(const FreeVideoItem& item) { return item.free_btn->isEnabled() && item.go_alarm->activeSelf(); }

    ShopMenu& shop;
};

struct RewardCase {
    const char* name;
    FreeVideoItem ShopMenu::*item;
    TimeCtrlKey count, coolDown;
    void (ShopMenu::*press)();
    BASEINFOTYPE paid;
    int amount, icons;
    const char* icon;
};

const RewardCase kCoolingRewards[] = {
    {"money", &ShopMenu::money_item, TimeCtrlKey::VideoMoneyCount, TimeCtrlKey::VideoMoneySeconds,
     &ShopMenu::OnFreeMoneyClick, BASEINFOTYPE::Money_0,
     Info::Shop_FreeMoney, 3, "ShopCollect_Money"},
    {"cash", &ShopMenu::cash_item, TimeCtrlKey::VideoCashCount, TimeCtrlKey::VideoCashSeconds,
     &ShopMenu::OnFreeCashClick, BASEINFOTYPE::CashCount,
     Info::Shop_FreeCash, 2, "ShopCollect_Cash"},
};

TEST_F(ShopMenuTest, MoneyAndCashPayOnceThenCoolDownThenAreUsedUpUntilTheNextDay) {
    for (const RewardCase& c : kCoolingRewards) {
        SCOPED_TRACE(c.name);
        const FreeVideoItem& item = shop.*c.item;
        const int allowance = Timer().GetIntDailyRefreshDefaultValue(c.count);
        const int coolDown = Timer().GetCountdownDefaultValue(c.coolDown);
        SetLeft(c.count, 2);
        Timer().GetCountdown(c.coolDown).SetValue(0);
        VideosWatched(2, 3);
        Open();
        ASSERT_TRUE(Offered(item));
        EXPECT_EQ(item.cd_label->text, fmt::format("{}/{}", allowance - 2, allowance));
        EXPECT_EQ(item.reward_label->text, std::to_string(c.amount));

        const int before = manager->GetBaseInfo(c.paid);
        Tap(*item.free_btn->gameObject());
        Frames(1);
        (shop.*c.press)();  // pressed again in the same moment, before the video has shown
        Run(0.05);
        EXPECT_FALSE(Offered(item)) << "taken while its video plays";
        EXPECT_EQ(Left(c.count), 1);
        TapOver(*item.free_btn->gameObject());  // tapped again while it plays
        Run(0.05);
        sdk.Tick(), sdk.Tick(), sdk.Tick();
        Run(0.1);
        EXPECT_EQ(manager->GetBaseInfo(c.paid), before + c.amount) << "paid once";
        EXPECT_EQ(Saved(c.paid), before + c.amount) << "and saved at once";
        EXPECT_EQ(Left(c.count), 1) << "one video of the day spent";
        EXPECT_EQ(Flying(item, c.icon), c.icons);
        Run(1.2);
        EXPECT_EQ(Flying(item, c.icon), 0) << "the icons land and go";

        // Cooling down: the countdown in the state text; offered again within a second of its end.
        Run(1.0);
        EXPECT_FALSE(Offered(item));
        const int waiting = Timer().GetCountdown(c.coolDown).Value();
        EXPECT_GT(waiting, coolDown - 5);
        const std::string& shown = item.cd_label->text;  // refreshed at most a second ago
        EXPECT_TRUE(shown == TimeController::GetCountdownStr(waiting) || shown == TimeController::GetCountdownStr(waiting + 1))
            << shown;
        while (Timer().GetCountdown(c.coolDown).Value() > 0) {
            EXPECT_FALSE(Offered(item));
            Run(kFrame);
        }
        Run(1.0);
        EXPECT_TRUE(Offered(item)) << "within a second of the cool-down's end";
        EXPECT_EQ(item.cd_label->text, fmt::format("{}/{}", allowance - 1, allowance));

        // The last video of the day: used up, a later hour changes nothing, the next day's load brings it back.
        Tap(*item.free_btn->gameObject());
        Run(0.1);
        sdk.Tick(), sdk.Tick(), sdk.Tick();
        Run(coolDown + 2.0);
        EXPECT_EQ(manager->GetBaseInfo(c.paid), before + 2 * c.amount);
        EXPECT_EQ(Left(c.count), 0);
        EXPECT_FALSE(Offered(item));
        EXPECT_EQ(item.cd_label->text, "今日次数已用完");
        Away(3600.0);
        Run(1.1);
        EXPECT_FALSE(Offered(item)) << "the same day";
        Away(24 * 3600.0);
        Run(1.1);
        EXPECT_EQ(Left(c.count), allowance);
        EXPECT_TRUE(Offered(item)) << "the next day";
    }
}

TEST_F(ShopMenuTest, StarsPayThreeExtraStarsWithoutACoolDownAndCountThemInThrees) {
    const FreeVideoItem& item = shop.star_item;
    manager->GetExtStar().SetValue(12);
    SetLeft(TimeCtrlKey::VideoStarCount, 2);
    VideosWatched(2, 3);
    Open();
    EXPECT_EQ(item.cd_label->text, "4/10");
    EXPECT_EQ(shop.starLabel->text, fmt::format("{}(12)", manager->GetStageStarTotal(0)));

    Tap(*item.free_btn->gameObject());
    Frames(1);
    shop.OnFreeStarClick();  // pressed again in the same moment
    sdk.Tick(), sdk.Tick(), sdk.Tick();
    Run(0.1);
    EXPECT_EQ(manager->GetExtStar().Value(), 15) << "paid once";
    EXPECT_EQ(Left(TimeCtrlKey::VideoStarCount), 1);
    EXPECT_EQ(Flying(item, "ShopCollect_Star"), ShopMenu::kStarIcons);
    EXPECT_EQ(shop.starLabel->text, fmt::format("{}(15)", manager->GetStageStarTotal(0)));
    EXPECT_TRUE(Offered(item)) << "no cool-down";
    EXPECT_EQ(item.cd_label->text, "5/10");

    Tap(*item.free_btn->gameObject());
    Run(0.1);
    sdk.Tick(), sdk.Tick(), sdk.Tick();
    Run(1.1);
    EXPECT_EQ(manager->GetExtStar().Value(), 18);
    EXPECT_FALSE(Offered(item));
    // Used up: the wait until midnight, from 12:00 and the seconds the test has run.
    const auto toMidnight = static_cast<int>((rt::DateTime::kTicksPerDay - now.Ticks() % rt::DateTime::kTicksPerDay) /
                                             rt::DateTime::kTicksPerSecond);
    const std::string wait = fmt::format("{:02}:{:02}:{:02}", toMidnight / 3600, toMidnight / 60 % 60, toMidnight % 60);
    EXPECT_EQ(item.cd_label->text, wait + "后可再次领取");
    Language(0);
    Run(1.0);
    EXPECT_EQ(item.cd_label->text.substr(0, 8), "Next in ");
}

TEST_F(ShopMenuTest, WithoutAVideoNothingIsTakenFromTheDayButTheCoolDownStarts) {
    NoVideoReady();
    Open();
    EXPECT_EQ(shop.starLabel->text, std::to_string(manager->GetStageStarTotal(0))) << "no extra stars, no \"(0)\"";
    const int left = Left(TimeCtrlKey::VideoMoneyCount);
    const int money = Money();
    shop.OnFreeMoneyClick();
    Run(1.2);
    EXPECT_EQ(Left(TimeCtrlKey::VideoMoneyCount), left);
    EXPECT_EQ(Money(), money);
    EXPECT_GT(Timer().GetCountdown(TimeCtrlKey::VideoMoneySeconds).Value(), 0);
    ASSERT_NE(dialogs->Front(), nullptr) << "the player is told there is no video";
    EXPECT_FALSE(Offered(shop.money_item));
}

TEST_F(ShopMenuTest, PicturesOfTheShopInBothLanguages) {
    manager->SetBaseInfo(BASEINFOTYPE::Money_0, 12345);
    manager->SetBaseInfo(BASEINFOTYPE::CashCount, 40);
    manager->GetExtStar().SetValue(6);
    SetLeft(TimeCtrlKey::VideoCashCount, 0);
    Timer().GetCountdown(TimeCtrlKey::VideoMoneySeconds).SetValue(125);
    for (const auto& [language, picture] : {std::pair{2, "shop_zh.png"}, std::pair{0, "shop_en.png"}}) {
        Language(language);
        shop.Hide();
        Open();
        Run(0.3);
        ExpectPicture(picture);
    }
}

}  // namespace
