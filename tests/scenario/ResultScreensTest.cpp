// How a stage ends and what it pays, headless on the real content: the stage-complete screen with
// its reveal, refund, count-up and multipliers, and the death screen.
#include "core/InGamePause.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "meta/StageComplete.hpp"
#include "meta/YouDie.hpp"
#include "core/csKey.hpp"
#include "platform/ads/ScriptedAdsSdk.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/ProgressBar.hpp"
#include "rewards/AdsModify.hpp"
#include "units/UnitPlayer.hpp"

#include "support/EnumPrint.hpp"
#include "support/GameFixture.hpp"
#include "support/LoadingFrames.hpp"
#include "support/Program.hpp"
#include "support/RecordBytes.hpp"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

using MENU = EnumList::MENU;
using BASEINFOTYPE = EnumList::BASEINFOTYPE;

// Plays Stage_0 to its end and looks at the screen that opens. A test usually enters the stage,
// picks up money, calls Finish and then lets time pass: Finish returns as soon as the mode
// changes, while the stars, the counted money and the map button follow later through RevealAll
// and Settle.
class ResultScreens : public GameFixture {
protected:
    // The videos come from a scripted provider: one loads at start-up, unless a test says otherwise.
    void SetUp() override {
        AdsModify::SetSdk(&ads);
        // The answer must be queued before the game starts, because start-up already asks for the
        // first video. One queued answer serves one load, so a test that shows a video and wants
        // another ready queues again.
        ads.QueueLoadReady();
        GameFixture::SetUp();
    }
    // The provider is a member of this fixture and is destroyed with it, so the game must let go
    // of the pointer before that.
    void TearDown() override { AdsModify::SetSdk(nullptr); }

    StageComplete& Screen() { return dynamic_cast<StageComplete&>(*manager->sc_StageComplete); }
    YouDie& DeathScreen() { return dynamic_cast<YouDie&>(*manager->sc_YouDie); }

    // A money icon picked up: credited at once, and counted as the stage's money.
    void PickUpMoney(int value) {
        // Two separate books are kept: the stage's own money, which the result screen multiplies,
        // and the player's total, to which the last argument adds the value. A total read after a
        // pick-up already contains it, so multiplied payments come on top.
        manager->AddObtainMoney(BASEINFOTYPE::Money_0, value);
        manager->SetBaseInfo(BASEINFOTYPE::Money_0, value, true);
    }
    // The hero steps into Stage_0's finish.
    void Finish() {
        manager->sc_Player->SetUnitPos({25.0f, 0.0f, 0.0f});
        // A failed assertion leaves this helper only, and the test that called it goes on with the
        // stage still running.
        ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == MENU::StageComplete; }, 0.1));
    }
    void RevealAll() { ASSERT_TRUE(RunUntil([&] { return Screen().bStop; }, 3.0)); }
    // The condition is never true, so RunUntil runs for the whole time; its result says nothing
    // and is dropped.
    void Settle(double seconds) { RunUntil([] { return false; }, seconds); }

    rt::GameObject& Child(rt::Component& screen, std::string_view name) {
        rt::Transform* tm = Info::GetFindTm(name, screen.transform());
        // Throwing names the missing child in the test's failure, where a null pointer would crash
        // at the next line.
        if (!tm) throw std::runtime_error("no " + std::string(name) + " on the screen");
        return *tm->gameObject();
    }
    // A press of a multiplier button, as its click handler delivers it.
    void PressMultiplier(int type) { Screen().btn_MoneyMul(&Child(Screen(), "btn_MoneyMul@" + std::to_string(type))); }
    std::string LabelText(const rt::Ref<rt::ui::Label>& label) { return label->text; }
    int Money() { return manager->GetBaseInfo(BASEINFOTYPE::Money_0); }
    // Frames enough for the provider to answer a showing and the next load.
    void VideoFrames() { Settle(0.1); }
    std::string SavedBaseInfo() {
        // An unreadable record becomes "?", which matches none of the texts the tests look for.
        return record_bytes::Decode(record_bytes::ReadFile(data.saves() / "BaseInfo.dat")).value_or("?");
    }

    rt::ScriptedAdsSdk ads;
};

TEST_F(ResultScreens, WinningRevealsTheStarsOnRealTimeAndCountsTheMoney) {
    EnterStage0();
    manager->AddStar(1);
    PickUpMoney(40);
    Finish();
    StageComplete& screen = Screen();
    EXPECT_TRUE(screen.gameObject()->activeInHierarchy());
    EXPECT_EQ(manager->GetCurrentStageStar(), Info::GetStar_Int({false, true, false})) << "the stars are stored";

    // The reveal steps at 0.3, 0.5, 0.7, 1.2 and 1.7 real seconds; the game slows to a stop from 0.7 s.
    const float opened = rt::Time::realtimeSinceStartup();
    // Runs up to a moment counted from the opening, not for a duration, so overshooting by a frame
    // does not add up from call to call. The moments asked for must therefore rise. Real time is
    // used because game time slows down during the reveal.
    const auto stepsBy = [&](float seconds) {
        RunUntil([&] { return rt::Time::realtimeSinceStartup() - opened >= seconds; }, 3.0);
        return screen.ShowNum;
    };
    // Every step is looked at 0.05 s before and after it is due, about three frames of 1/60 s
    // either way: 0.25 and 0.35 enclose the step at 0.3.
    EXPECT_EQ(stepsBy(0.25f), 0);
    EXPECT_EQ(stepsBy(0.35f), 1);
    EXPECT_EQ(stepsBy(0.45f), 1);
    EXPECT_EQ(stepsBy(0.55f), 2);
    EXPECT_EQ(stepsBy(0.65f), 2);
    EXPECT_EQ(stepsBy(0.75f), 3);
    EXPECT_EQ(stepsBy(0.9f), 3);
    EXPECT_LT(rt::Time::timeScale(), 1.0f) << "slowing down";
    // The label is read at 0.9 s, while the money is still being counted, so it must lie strictly
    // between 0 and 40.
    const int midway = std::stoi(LabelText(screen.Label_GetMoney));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 40) << "still counting";
    EXPECT_FALSE(screen.go_btn_GoMenu->activeSelf());
    EXPECT_EQ(stepsBy(1.15f), 3);
    EXPECT_EQ(stepsBy(1.25f), 4);
    // The fourth step, at 1.2 s, is the one that brings the map button; until then the player
    // cannot leave.
    EXPECT_TRUE(screen.go_btn_GoMenu->activeSelf());
    EXPECT_EQ(stepsBy(1.65f), 4);
    EXPECT_EQ(stepsBy(1.75f), 5);
    RevealAll();
    EXPECT_EQ(LabelText(screen.Label_GetMoney), "40");
    EXPECT_EQ(screen.ShowState, (std::array<bool, 3>{false, true, false}));
    for (int star = 0; star < 3; ++star) EXPECT_EQ(screen.go_Star[star]->activeSelf(), star == 1) << star;
    Settle(1.5);
    EXPECT_EQ(rt::Time::timeScale(), 0.0f) << "stopped";
    EXPECT_FALSE(screen.go_addHealthTip->activeSelf()) << "no third star, no refund";
    EXPECT_FALSE(screen.go_NewItem->activeSelf());

    // No next stage from here: back to the map, the time running again, the play time handed
    // to the ad clocks.
    const int clock = csKey::GetVideoTime(csKey::VIDETIMELIST::StartReset);
    manager->AddVideoTime = 42.7f;
    screen.btn_GoMenu();
    // 42.7 seconds are handed over as whole seconds, the fraction dropped. It is checked before
    // ToMap, so the button itself must have done it.
    EXPECT_EQ(csKey::GetVideoTime(csKey::VIDETIMELIST::StartReset), clock + 42);
    ToMap();
    EXPECT_FALSE(screen.gameObject()->activeSelf());
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
    EXPECT_EQ(manager->GetCurrentStageNum(), 0) << "the map opens on the stage just played";
}

TEST_F(ResultScreens, TheCashMultiplierPaysOnceAndItsTotalsSurviveARestart) {
    ToMap();
    // A multiplier by cash costs 10, so 25 leaves 15 after one payment. That is still enough for a
    // second one, and the refusal further down is therefore not for lack of cash.
    manager->SetBaseInfo(BASEINFOTYPE::CashCount, 25);
    EnterStage0();
    PickUpMoney(40);
    const int before = Money();
    Finish();
    EXPECT_EQ(LabelText(Screen().Label_CashCount), "25");
    PressMultiplier(StageComplete::kMulCash);
    // The 40 picked up are already in the total; the multiplier adds five times that, 200, on top.
    EXPECT_EQ(Money(), before + 40 * 5);
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::CashCount), 15);
    EXPECT_EQ(LabelText(Screen().Label_CashCount), "15");
    EXPECT_FALSE(Screen().MultiplierOffered());
    const std::string saved = SavedBaseInfo();
    // The record is read while the result screen is still open, so the payment must have been
    // saved at once. The slashes on both sides make the whole field match, not a part of a longer
    // number.
    EXPECT_NE(saved.find("/" + std::to_string(before + 200) + "/"), std::string::npos) << saved;
    EXPECT_TRUE(saved.ends_with("/15")) << saved;

    // A second multiplier on the same result is refused, whichever button.
    PressMultiplier(StageComplete::kMulCash);
    PressMultiplier(StageComplete::kMulVideo);
    EXPECT_EQ(Money(), before + 200);
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::CashCount), 15);

    // The result counts from the stage's money up to five times it, the map button waiting.
    rt::ui::Label& result = *Screen().Label_MulList[2];
    EXPECT_TRUE(result.gameObject()->activeInHierarchy());
    // After half a second the result is still being counted, and the map button has to stay hidden
    // until it is done.
    Settle(0.5);
    EXPECT_FALSE(Screen().go_btn_GoMenu->activeSelf());
    RevealAll();
    Settle(1.0);
    EXPECT_EQ(result.text, "200");
    EXPECT_TRUE(Screen().go_btn_GoMenu->activeSelf());

    // The game closed here and started again: the map opens, no result screen, the totals kept.
    const auto run = RunKestrune({"--headless", "--frames", std::to_string(150 + kPoolFrames), "--data-dir", data.path().string()}, data.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("mode Loading -> Map"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("StageComplete"), std::string::npos) << run.err;
    // The second program ran on the same data folder, so an unchanged record shows that starting
    // again neither lost the payment nor made it twice.
    EXPECT_EQ(SavedBaseInfo(), saved);
}

TEST_F(ResultScreens, TooLittleCashShowsTheNoteAndKeepsTheMultipliers) {
    ToMap();
    // One less than the 10 the multiplier costs, the closest amount that must be refused.
    manager->SetBaseInfo(BASEINFOTYPE::CashCount, 9);
    EnterStage0();
    PickUpMoney(40);
    const int before = Money();
    Finish();
    const float finishX = manager->GetPlayerPosX();
    Settle(0.2);
    EXPECT_GT(manager->GetPlayerPosX(), finishX + 0.1f) << "the winner walks on out of the picture";
    EXPECT_FALSE(Screen().go_alarm_Cube->activeSelf());
    // A button of no multiplier type takes nothing either (and plays no video).
    Screen().btn_MoneyMul(rt::GameObject::Create("btn_MoneyMul@7"));
    EXPECT_TRUE(Screen().MultiplierOffered());
    PressMultiplier(StageComplete::kMulCash);
    EXPECT_TRUE(Screen().go_alarm_Cube->activeSelf());
    // A refusal must not use up the offer: the player can still choose the video.
    EXPECT_TRUE(Screen().MultiplierOffered());
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::CashCount), 9);
}

TEST_F(ResultScreens, TheCashIconShakesOnATapAndSettlesBack) {
    EnterStage0();
    Finish();
    RevealAll();
    rt::Transform& cash = *Screen().tm_Cash;
    const glm::vec3 rest = cash.localPosition();
    Screen().btn_img_CashShake();
    Settle(0.1);
    EXPECT_NE(cash.localPosition(), rest) << "shaking, the game stopped or not";
    // The shake stays within 10 units of the resting place in any direction.
    EXPECT_LE(glm::length(cash.localPosition() - rest), 10.0f);
    Screen().btn_img_CashShake();  // a tap while it shakes shakes on from the same place
    Settle(0.6);
    // The comparison is exact, so the stored position must be put back and not merely approached.
    // If the second tap had taken the displaced position as its resting place, the icon would end
    // beside its true one.
    EXPECT_EQ(cash.localPosition(), rest);
}

TEST_F(ResultScreens, EveryOpeningRaisesTheStoredCountersAndFillsTheBonusBar) {
    for (int completion = 1; completion <= 3; ++completion) {
        SCOPED_TRACE(completion);
        EnterStage0();
        Finish();
        // The fallback of -1 tells a counter that was never stored from one that was stored too
        // low.
        for (const char* key : {"SuperVideoCount", "InstalInterval", "RateInterval"})
            EXPECT_EQ(rt::Prefs::Secure().GetInt(key, -1), completion) << key;
        // The bar fills by a fifth for each completion: 0.2, 0.4 and 0.6 in this loop.
        EXPECT_FLOAT_EQ(Screen().SuperVideoProgressBar->value(), completion / 5.0f);
        EXPECT_FALSE(Screen().btn_super_video->isEnabled()) << "not yet the fifth";
        EXPECT_TRUE(Screen().btn_mul_video->activeSelf());
        Screen().btn_GoMenu();
    }
}

TEST_F(ResultScreens, AThreeStarResultRefundsHealthOnEveryCompletion) {
    ToMap();
    // The third star is stored beforehand and none is taken in the runs themselves, so the refund
    // must go by the stored result. The loop shows it is not a payment made only once.
    manager->Save_StageStar(0, 0, 0, Info::GetStar_Int({false, false, true}));
    manager->GetInGameInfo().HealthCount().SetValue(0.5f);
    for (int completion = 0; completion < 2; ++completion) {
        EnterStage0();
        // Entering the stage costs health, so the value is read after that and before the finish.
        // The refund is 0.05, which the label shows as "+5.0 %".
        const float expected = manager->GetInGameInfo().HealthCount().Value() + 0.05f;  // after the start's cost
        Finish();
        EXPECT_TRUE(Screen().go_addHealthTip->activeSelf());
        EXPECT_EQ(LabelText(Screen().Label_AddHealthCount), "+5.0 %");
        EXPECT_NEAR(manager->GetInGameInfo().HealthCount().Value(), expected, 1e-5);
        EXPECT_NEAR(rt::Prefs::Secure().GetFloat("HealthCount", 0.0f), expected, 1e-5) << "stored at once";
        Screen().btn_GoMenu();
    }
}

TEST_F(ResultScreens, StageEightGrantsTheFirstUsableItemOnce) {
    constexpr int item = static_cast<int>(EnumList::EQUIPWEAPON::Item);
    ToMap();
    manager->SetCurrentStageNum(8);
    // A negative first value marks an item as not owned, and 0 is the value once it is granted.
    ASSERT_LT(manager->GetInventory(0, item, 0)[0], 0) << "a new game does not own it";
    // The stage is completed directly, without being played, since only the stage number matters
    // for the grant.
    manager->StageComplete();
    EXPECT_EQ(manager->GetInventory(0, item, 0)[0], 0);
    EXPECT_EQ(manager->GetInventory(0, item, 0)[1], 0);
    EXPECT_TRUE(Screen().go_NewItem->activeSelf());
    Screen().btn_GoMenu();
    ToMap();
    EXPECT_EQ(manager->GetInventory(0, item, 0)[0], 0) << "saved, so the map's reload keeps it";
    // The same stage is completed again, now with the item owned, so it must not be announced as
    // new.
    manager->SetCurrentStageNum(8);
    manager->StageComplete();
    EXPECT_FALSE(Screen().go_NewItem->activeSelf());
}

TEST_F(ResultScreens, WithEveryLevelOpenTheMoneyIsPaidTwiceAndShownDoubled) {
    ToMap();
    manager->SetBaseInfo(BASEINFOTYPE::AllStageLv, 1);
    EnterStage0();
    PickUpMoney(30);
    const int before = Money();
    Finish();
    // The first 30 came with the pick-up and are part of the earlier total; finishing pays them
    // once more. The screen shows both together, 60.
    EXPECT_EQ(Money(), before + 30);
    RevealAll();
    Settle(1.5);
    EXPECT_EQ(Screen().Label_MulList[0]->text, "60");
    EXPECT_TRUE(Screen().go_img_X[0]->activeSelf());
    EXPECT_FALSE(Screen().go_img_X[1]->activeSelf());
}

// A stage can be ended twice over (an event step and the finish area, or the hero falling while he
// walks out after the win): only the first end counts.
TEST_F(ResultScreens, AStageEndsOnce) {
    ToMap();
    // With this value set the end of a stage pays by itself, so a second end would show up as 60
    // more instead of 30.
    manager->SetBaseInfo(BASEINFOTYPE::AllStageLv, 1);
    EnterStage0();
    manager->AddStar(0);
    PickUpMoney(30);
    const int before = Money();
    Finish();
    manager->StageComplete();
    EXPECT_EQ(Money(), before + 30) << "the second finish pays nothing";
    EXPECT_EQ(rt::Prefs::Secure().GetInt("SuperVideoCount", -1), 1);
    // The hero dies after the stage is won. This must neither switch the mode to the death screen
    // nor clear the stars, as a death during play does.
    manager->sc_Player->Death();
    EXPECT_EQ(manager->GetMode(), MENU::StageComplete);
    EXPECT_FALSE(DeathScreen().gameObject()->activeSelf());
    EXPECT_TRUE(manager->GetStageTmpStar(0)) << "the won star stays";
}

TEST_F(ResultScreens, ASecondCompletionCountsItsMoneyUpAgain) {
    for (int completion = 0; completion < 2; ++completion) {
        SCOPED_TRACE(completion);
        EnterStage0();
        PickUpMoney(60);
        Finish();
        // At 0.3 s the count is under way. On the second round a label still holding the 60 of the
        // first would fail here, so the count must begin anew.
        Settle(0.3);
        const int shown = std::stoi(Screen().Label_GetMoney->text);
        EXPECT_GT(shown, 0);
        EXPECT_LT(shown, 60);
        RevealAll();
        Settle(1.0);
        EXPECT_EQ(Screen().Label_GetMoney->text, "60");
        Screen().btn_GoMenu();
    }
}

TEST_F(ResultScreens, LeavingAStageFromThePauseWindowDropsItsStars) {
    EnterStage0();
    manager->AddStar(1);
    manager->sc_InGamePause->btn_Open_Game();
    // Leaving by this button is neither a win nor a death, so it needs its own clearing of the
    // stars; without it they would be carried into the next run.
    manager->sc_InGamePause->btn_Exit_Game();
    ToMap();
    EXPECT_EQ(manager->GetStageStar(0, 0, 0), 0) << "nothing stored of the left run";
    EXPECT_FALSE(manager->GetObtainStar()) << "the map shows no new star";
    EnterStage0();
    EXPECT_FALSE(manager->GetStageTmpStar(1)) << "the next run starts from the stored result";
}

TEST_F(ResultScreens, DyingShowsTheDeathScreenAndTheMapButtonDropsTheStagesStars) {
    EnterStage0();
    manager->AddStar(0);
    PickUpMoney(20);
    const int money = Money();
    // The hero's death as the game delivers it (his fall out of the world calls the same).
    manager->sc_Player->Death();
    EXPECT_EQ(manager->GetMode(), MENU::YouDie);
    YouDie& screen = DeathScreen();
    EXPECT_TRUE(screen.gameObject()->activeSelf());
    EXPECT_FALSE(manager->GetStageTmpStar(0)) << "the run's stars are gone";
    EXPECT_FALSE(screen.go_Win->activeSelf());

    // Again real time is measured: game time has slowed to a stop before the map button is due at
    // 3.0 s, so a wait in game time would not end. The two steps, at 1.5 and 3.0 s, are looked at
    // 0.05 s before and after.
    const float opened = rt::Time::realtimeSinceStartup();
    RunUntil([&] { return rt::Time::realtimeSinceStartup() - opened >= 1.45f; }, 3.0);
    EXPECT_FALSE(screen.go_Win->activeSelf());
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
    RunUntil([&] { return rt::Time::realtimeSinceStartup() - opened >= 1.55f; }, 3.0);
    EXPECT_TRUE(screen.go_Win->activeSelf());
    EXPECT_FALSE(manager->isGamePlay());
    EXPECT_FALSE(screen.go_btn_GoMenu->activeSelf());
    RunUntil([&] { return rt::Time::realtimeSinceStartup() - opened >= 2.95f; }, 3.0);
    EXPECT_FALSE(screen.go_btn_GoMenu->activeSelf());
    EXPECT_EQ(rt::Time::timeScale(), 0.0f) << "slowed to a stop";
    RunUntil([&] { return rt::Time::realtimeSinceStartup() - opened >= 3.05f; }, 3.0);
    EXPECT_TRUE(screen.go_btn_GoMenu->activeSelf());

    screen.btn_GoMenu();
    ToMap();
    EXPECT_FALSE(screen.gameObject()->activeSelf());
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
    EXPECT_EQ(manager->GetStageStar(0, 0, 0), 0) << "nothing stored of the lost run";
    // Money goes into the total at the pick-up, so losing the run has nothing to take back, unlike
    // the stars, which are stored only with a result.
    EXPECT_EQ(Money(), money) << "the money picked up stays";
}

TEST_F(ResultScreens, AWatchedVideoPaysThreeTimesTheMoneyOnce) {
    ToMap();
    manager->SetBaseInfo(BASEINFOTYPE::CashCount, 30);
    EnterStage0();
    PickUpMoney(40);
    const int before = Money();
    Finish();
    ASSERT_TRUE(AdsModify::Instance()->IsVideoReady());
    ASSERT_TRUE(Screen().btn_mul_video->activeSelf());
    // The showing is queued with 2 and the provider is then ticked twice by hand, which leaves a
    // moment where the video has started but not ended. The offer must be gone by then and nothing
    // paid yet.
    ads.QueueShowCompleted(2);
    // Showing spends the loaded video and the game asks for the next one, so that load needs an
    // answer too.
    ads.QueueLoadReady();
    PressMultiplier(StageComplete::kMulVideo);
    EXPECT_FALSE(Screen().MultiplierOffered()) << "gone as the video starts";
    EXPECT_EQ(Money(), before) << "nothing before the end of the video";
    ads.Tick();
    ads.Tick();
    VideoFrames();
    EXPECT_EQ(Money(), before + 40 * 3);
    EXPECT_NE(SavedBaseInfo().find("/" + std::to_string(before + 120) + "/"), std::string::npos) << SavedBaseInfo();
    EXPECT_EQ(csKey::GetVideoTime(csKey::VIDETIMELIST::MoneyMul), 0);
    // With 30 in cash the 10 could be paid, so the refusal comes from the rule of one multiplier
    // per result.
    PressMultiplier(StageComplete::kMulCash);
    PressMultiplier(StageComplete::kMulVideo);
    VideoFrames();
    EXPECT_EQ(Money(), before + 120) << "one multiplier per result";
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::CashCount), 30);
    RevealAll();
    Settle(1.0);
    EXPECT_EQ(Screen().Label_MulList[1]->text, "120");
}

TEST_F(ResultScreens, AVideoClosedEarlyPaysNothingAndTheMultipliersStayGone) {
    EnterStage0();
    PickUpMoney(40);
    const int before = Money();
    Finish();
    ads.QueueShowSkipped();
    PressMultiplier(StageComplete::kMulVideo);
    VideoFrames();
    EXPECT_EQ(Money(), before);
    // The offer goes when the video starts and not when it pays, so closing the video early does
    // not bring it back.
    EXPECT_FALSE(Screen().MultiplierOffered());
}

TEST_F(ResultScreens, TheFifthCompletionOffersTheBonusVideoAndItPaysSixToTenTimes) {
    // Four completions bring the stored count to 4; the fifth opening raises it to 5, which fills
    // the bar and enables the bonus.
    for (int completion = 1; completion <= 4; ++completion) {
        EnterStage0();
        Finish();
        EXPECT_FALSE(Screen().btn_super_video->isEnabled()) << completion;
        Screen().btn_GoMenu();
    }
    EnterStage0();
    PickUpMoney(40);
    const int before = Money();
    Finish();
    StageComplete& screen = Screen();
    EXPECT_TRUE(screen.btn_super_video->isEnabled());
    EXPECT_FALSE(screen.btn_mul_video->activeSelf()) << "the bonus takes the video's place";
    EXPECT_FLOAT_EQ(screen.SuperVideoProgressBar->value(), 1.0f);
    rt::Transform& pulse = *screen.btn_super_video->transform();
    Settle(0.25);
    EXPECT_GT(pulse.localScale().x, 1.05f) << "the bonus button pulses";

    ads.QueueShowCompleted();
    ads.QueueLoadReady();
    PressMultiplier(StageComplete::kMulSuperVideo);
    VideoFrames();
    const int paid = Money() - before;
    // The factor is drawn anew, so the exact sum cannot be expected: 40 gives 240 to 400. An even
    // multiple is checked first, since the division below would hide a remainder.
    EXPECT_EQ(paid % 40, 0);
    const int factor = paid / 40;
    EXPECT_GE(factor, 6);
    EXPECT_LE(factor, 10);
    // The payment sets the count back to 0, so the next completion stores 1 and the bar shows a
    // fifth again.
    EXPECT_EQ(rt::Prefs::Secure().GetInt("SuperVideoCount", -1), 0);
    Settle(1.6);
    EXPECT_EQ(screen.SuperVideoResultLabel->text, "X " + std::to_string(factor));
    EXPECT_EQ(screen.Label_MulList[2]->text, std::to_string(40 * factor));
    screen.btn_GoMenu();

    EnterStage0();
    Finish();
    EXPECT_FALSE(Screen().btn_super_video->isEnabled()) << "counting again from one";
    EXPECT_FLOAT_EQ(Screen().SuperVideoProgressBar->value(), 0.2f);
    EXPECT_EQ(Screen().SuperVideoResultLabel->text, "");
}

TEST_F(ResultScreens, WithoutAReadyVideoTheBonusWaitsAndTheCountKeepsRising) {
    // The ad object is used through a pointer below, so the test must stop here if the game did
    // not get as far as the map.
    ASSERT_NO_FATAL_FAILURE(ToMap());
    // One short of five, so the next completion is the one that would offer the bonus.
    rt::Prefs::Secure().SetInt("SuperVideoCount", 4);
    ads.QueueShowCompleted();  // spends the one loaded video elsewhere; the next load fails
    AdsModify::Instance()->ShowVideo([] {}, {});
    VideoFrames();
    ASSERT_FALSE(AdsModify::Instance()->IsVideoReady());
    // Reaching five is not enough without a loaded video. The count is not reset in the meantime
    // but goes on to 6, and the ordinary video button keeps its place.
    for (const int count : {5, 6}) {
        EnterStage0();
        Finish();
        EXPECT_EQ(rt::Prefs::Secure().GetInt("SuperVideoCount", -1), count);
        EXPECT_FALSE(Screen().btn_super_video->isEnabled());
        EXPECT_TRUE(Screen().btn_mul_video->activeSelf());
        Screen().btn_GoMenu();
    }
}

}  // namespace
