// The daily-money popup on the real content, its buttons tapped: a video watched to the end pays
// 2000 to 5000 money, saved at once, shown by a rolling counter that stops on the amount, then
// the message for that amount; a tap while the video plays takes nothing more; the day's one
// video spent, the button does nothing. Pictures of the popup.
#include "core/Manager.hpp"
#include "core/TimeCtrlKey.hpp"
#include "meta/DailyMoneyMenu.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "rewards/TimeController.hpp"

#include "support/MapPopupRig.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;

class DailyMoneyMenuTest : public MapPopupRig {
protected:
    DailyMoneyMenuTest() : daily(*Make("DailyMoneyMenu").GetComponent<DailyMoneyMenu>()) {}

    int Left() { return Timer().GetIntDailyRefresh(TimeCtrlKey::DailyVideoMoney).Value(); }
    bool Shown(const rt::Ref<rt::GameObject>& go) { return go && go->activeInHierarchy(); }
    int Rolled() { return std::stoi(daily.resultLabel->text.substr(2)); }

    DailyMoneyMenu& daily;
};

TEST_F(DailyMoneyMenuTest, TheClosingMessageFollowsTheAmount) {
    const char* least = "啊哦~不要灰心，积少成多嘛！开心收下今天的小确幸吧~";
    const char* fair = "嗯~看起来还不错！不多也不少刚刚好！";
    const char* good = "好运指数4颗星！冒险之旅尽在掌控！";
    const char* most = "哇塞，简直不可思议，居然可以这么多，真是手气爆表~";
    const std::pair<int, const char*> cases[] = {{2000, least}, {2499, least}, {2500, fair}, {3499, fair},
                                                 {3500, good},  {4499, good},  {4500, most}, {5000, most}};
    for (const auto& [r, text] : cases) EXPECT_EQ(DailyMoneyMenu::ResultText(r), text) << r;
}

TEST_F(DailyMoneyMenuTest, AWatchedVideoPaysOneRollSavedAtOnceThenTheDaysVideoIsSpent) {
    Timer().GetIntDailyRefresh(TimeCtrlKey::DailyVideoMoney).SetValue(2);
    VideosWatched(2, 3);
    daily.Show();
    Run(0.1);
    ASSERT_TRUE(Shown(daily.go_pickupBtn));
    EXPECT_TRUE(Shown(daily.go_ReturnBtn));
    EXPECT_FALSE(Shown(daily.go_result));

    const int before = Money();
    Tap(*daily.go_pickupBtn);
    Frames(1);
    daily.btn_DailyVideoMoney();  // pressed again in the same moment
    Run(0.05);
    TapOver(*daily.go_pickupBtn);  // and while the video plays
    Run(0.05);
    EXPECT_EQ(Left(), 1) << "one video taken";
    sdk.Tick(), sdk.Tick(), sdk.Tick();
    Run(0.1);
    const int r = Money() - before;
    EXPECT_GE(r, DailyMoneyMenu::kLeast);
    EXPECT_LE(r, DailyMoneyMenu::kMost);
    EXPECT_EQ(Saved(BASEINFOTYPE::Money_0), Money()) << "saved at once";
    EXPECT_FALSE(Shown(daily.go_pickupBtn));
    EXPECT_FALSE(Shown(daily.go_ReturnBtn));
    ASSERT_TRUE(Shown(daily.go_result));
    daily.btn_DailyVideoMoney();  // pressed again while the counter rolls
    EXPECT_EQ(Left(), 1);

    // The counter rolls through the whole range seven times, then stops on the amount.
    std::set<int> seen;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Run(kFrame);
        seen.insert(Rolled());
    }
    EXPECT_GT(seen.size(), 100u);
    EXPECT_EQ(*seen.begin() >= DailyMoneyMenu::kLeast && *seen.rbegin() <= DailyMoneyMenu::kMost, true);
    EXPECT_GT(*seen.rbegin(), DailyMoneyMenu::kMost - 100);
    Run(2.5);
    EXPECT_EQ(daily.resultLabel->text, "x " + std::to_string(r));
    EXPECT_EQ(dialogs->Front(), nullptr) << "the message waits two seconds";
    Run(2.0);
    ASSERT_NE(dialogs->Front(), nullptr);
    EXPECT_EQ(dialogs->Front()->title, "领取成功");
    EXPECT_EQ(dialogs->Front()->text, DailyMoneyMenu::ResultText(r));
    EXPECT_TRUE(Shown(daily.go_ReturnBtn));
    EXPECT_EQ(Money(), before + r) << "paid once";
}

TEST_F(DailyMoneyMenuTest, WithTheDaysVideoSpentTheButtonDoesNothing) {
    Timer().GetIntDailyRefresh(TimeCtrlKey::DailyVideoMoney).SetValue(0);
    VideosWatched(1);
    daily.Show();
    Run(0.1);
    const int before = Money();
    Tap(*daily.go_pickupBtn);
    Run(0.5);
    EXPECT_EQ(Money(), before);
    EXPECT_FALSE(Shown(daily.go_result));
    EXPECT_EQ(Left(), 0);
}

TEST_F(DailyMoneyMenuTest, PicturesOfThePopupInBothLanguages) {
    manager->SetBaseInfo(BASEINFOTYPE::Money_0, 500);
    for (const auto& [language, picture] : {std::pair{2, "daily_money_zh.png"}, std::pair{0, "daily_money_en.png"}}) {
        Language(language);
        daily.Hide();
        daily.Show();
        Run(0.3);
        ExpectPicture(picture);
    }
}

}  // namespace
