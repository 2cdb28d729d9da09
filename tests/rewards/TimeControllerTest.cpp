/*
 * Checks what a TimeController keeps, refreshes or starts over when it loads its saved timers. A
 * typical test sets values, moves the clock with Pass or Run, and brings on a load through
 * Restart, Resume or an engine dropped without Quit. The stores in the data folder carry the state
 * from one controller to the next, and the preferences are closed before a new engine uses them.
 */
#include "rewards/TimeControllerRig.hpp"

#include "platform/WarningLog.hpp"
#include "platform/store/PrefsDatabase.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using Key = TimeCtrlKey;

using TimeControllerTest = TimeControllerRig;

TEST_F(TimeControllerTest, AFirstRunStartsEveryValueAtItsAmountAndEveryCountdownReady) {
    Start();
    EXPECT_TRUE(controller->IsInitComplete.Value());
    EXPECT_EQ(Daily(Key::VideoGachaCount), 3);
    EXPECT_EQ(Daily(Key::VideoMoneyCount), 5);
    EXPECT_FLOAT_EQ(controller->GetFloatDailyRefresh(Key::EveryDayRateCount).Value(), 0.5f);
    EXPECT_EQ(Countdown(Key::ResetStar), 0);
    EXPECT_EQ(Countdown(Key::VideoMoneySeconds), 0);
    EXPECT_EQ(controller->GetCountdownDefaultValue(Key::ResetStar), 900);
    EXPECT_EQ(controller->GetIntDailyRefreshDefaultValue(Key::VideoMoneyCount), 5);
}

struct DayCase {
    const char* name;
    double away;   // seconds from 12:00 on 10 March 2026
    bool resume;   // a resume rather than a restart
    int expected;  // gacha videos left, of 3, after one was watched
};

// From noon, 11 hours reach 23:00 on the same date and 20 hours reach 08:00 on the next. 365 days
// land on 10 March 2027, which comparing the day of the year alone would miss; an earlier date
// refreshes nothing.
TEST_F(TimeControllerTest, DailyValuesComeBackAtTheFirstLoadOnALaterDateOnly) {
    const DayCase cases[] = {
        {"restart the same evening", 11 * 3600.0, false, 2},
        {"restart the next morning", 20 * 3600.0, false, 3},
        {"resume the same evening", 11 * 3600.0, true, 2},
        {"resume the next morning", 20 * 3600.0, true, 3},
        {"restart a year later on the same day of the year", 365 * 86400.0, false, 3},
        {"restart with the clock set back two days", -2 * 86400.0, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        now = rt::DateTime(2026, 3, 10, 12, 0, 0);
        Restart(0);
        // The case before may have saved a later date than the reset clock, so this load need not
        // refresh; setting 3 gives each case the same start.
        controller->GetIntDailyRefresh(Key::VideoGachaCount).SetValue(3);
        controller->GetIntDailyRefresh(Key::VideoGachaCount).SetValue(2);
        if (c.resume) {
            Resume(c.away);
        } else {
            Restart(c.away);
        }
        EXPECT_EQ(Daily(Key::VideoGachaCount), c.expected);
    }
}

TEST_F(TimeControllerTest, MidnightWhileRunningRefreshesNothingUntilTheNextLoad) {
    now = rt::DateTime(2026, 3, 10, 23, 59, 50);
    Start();
    controller->GetIntDailyRefresh(Key::VideoGachaCount).SetValue(0);
    // Ends at 00:00:10 on the 11th, so the resume below is the first load on the new date.
    Run(20);
    EXPECT_EQ(Daily(Key::VideoGachaCount), 0);
    Resume(1);
    EXPECT_EQ(Daily(Key::VideoGachaCount), 3);
}

TEST_F(TimeControllerTest, ASpentDailyValueIsKeptEvenWhenTheGameIsKilledBeforeItsPause) {
    Start();
    // Has to reach the store without the saves at quit and pause. The clock stays put, so a lost
    // value would show as 5.
    controller->GetIntDailyRefresh(Key::VideoMoneyCount).SetValue(4);
    engine.reset();  // killed: no quit, no pause
    rt::Prefs::Close();
    engine.emplace();
    Start();
    EXPECT_EQ(Daily(Key::VideoMoneyCount), 4);
}

TEST_F(TimeControllerTest, ACountdownStartsASecondLaterAndRunsOnTheRealClockWhateverTheTimeScale) {
    Start();
    controller->StartCountdown(Key::VideoMoneySeconds);
    Run(0.75);
    EXPECT_EQ(Countdown(Key::VideoMoneySeconds), 0) << "shows 0 for one more second";
    Run(0.25);
    EXPECT_EQ(Countdown(Key::VideoMoneySeconds), 300);
    engine->clock().SetTimeScale(0.0);
    Run(10);
    EXPECT_EQ(Countdown(Key::VideoMoneySeconds), 290);
}

TEST_F(TimeControllerTest, ACountdownPersistsAcrossARestartAndEndsAtTheRightSecond) {
    Start();
    controller->StartCountdown(Key::VideoMoneySeconds);
    Run(1);
    ASSERT_EQ(Countdown(Key::VideoMoneySeconds), 300);
    Restart(100);
    EXPECT_EQ(Countdown(Key::VideoMoneySeconds), 200);
    Run(199);
    EXPECT_EQ(Countdown(Key::VideoMoneySeconds), 1);
    Run(1);
    EXPECT_EQ(Countdown(Key::VideoMoneySeconds), 0);

    controller->StartCountdown(Key::ResetStar);
    Run(1);
    Restart(3600);
    EXPECT_EQ(Countdown(Key::ResetStar), 0) << "an hour away finds the 15 minutes gone";
}

TEST_F(TimeControllerTest, ACountdownKeptAcrossARestartIsKeptEvenWhenTheGameIsKilled) {
    Start();
    controller->StartCountdown(Key::ResetStar);
    Run(1);
    // No Quit saves the timers here, yet the 100 s that pass before the next start still count:
    // 900 - 100 = 800.
    engine.reset();
    rt::Prefs::Close();
    Pass(100);
    engine.emplace();
    Start();
    EXPECT_EQ(Countdown(Key::ResetStar), 800);
}

TEST_F(TimeControllerTest, ACountdownNeverComesBackLongerThanItsFullLength) {
    Start();
    controller->StartCountdown(Key::ResetStar);
    Run(1);
    // Measured on the clock, 900 + 3600 = 4500 s would remain; the full length caps it.
    Restart(-3600);  // the clock set back an hour
    EXPECT_EQ(Countdown(Key::ResetStar), 900);
    // The configuration shortened it while the game was away.
    Restart(0, [](TimeController& c) { c.countdowns[0].allSeconds = 60; });
    // The length changes before the controller is activated, so the saved 900 s meets a limit of
    // 60 on loading.
    EXPECT_EQ(Countdown(Key::ResetStar), 60);
}

TEST_F(TimeControllerTest, SavedTimersThatFailTheirCheckRestartEveryCountdownAtFullLength) {
    Start();
    controller->GetIntDailyRefresh(Key::VideoGachaCount).SetValue(1);
    // Saves the timers, so the UPDATE below has a row to change.
    engine->Quit();
    engine.reset();
    rt::Prefs::Close();
    {
        rt::PrefsDatabase db(data.path() / "prefs.sqlite");
        db.Prepare("UPDATE secure_prefs SET sealed = zeroblob(40) WHERE key = ?1").BindText(1, TimeController::kSaveKey).Run();
    }
    rt::Prefs::Close();
    engine.emplace();
    const WarningLog log;
    Start();
    // On a first run, with no record, countdowns stand at 0; a record that fails gives full waits,
    // though none had been started.
    EXPECT_EQ(Countdown(Key::ResetStar), 900);
    EXPECT_EQ(Countdown(Key::VideoMoneySeconds), 300);
    EXPECT_EQ(Daily(Key::VideoGachaCount), 3);
    EXPECT_THAT(log.Text(), HasSubstr("every countdown starts over"));

    // A record that opens but cannot be read is no better.
    rt::Prefs::Secure().SetString(TimeController::kSaveKey, "not a record");
    // Loads into the running controller, because a restart would save its timers over this text at
    // Quit.
    controller->LoadTimerData();
    EXPECT_EQ(Countdown(Key::ResetStar), 900);
}

TEST_F(TimeControllerTest, IsInitCompleteGoesFalseThenTrueAtStartAndAtEveryResume) {
    std::vector<bool> seen;
    // Subscribes before activation, since both changes are over by the time Start returns. Each
    // resume then adds one false and one true.
    Start([&seen](TimeController& c) { c.IsInitComplete.Subscribe([&seen](bool v) { seen.push_back(v); }); });
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    Resume(5);
    Resume(5);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false, true}));
}

// Hours appear only from 3600 s on and are not padded: 3725 = 1 x 3600 + 2 x 60 + 5. A negative
// count carries its sign in each part, as -65 split toward zero gives -1 and -5.
TEST_F(TimeControllerTest, CountdownTexts) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},   {59, "00:59"},      {65, "01:05"},      {3599, "59:59"},
        {3600, "1:00:00"}, {3725, "1:02:05"}, {36000, "10:00:00"}, {-65, "-01:-05"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeController::GetCountdownStr(seconds), text) << seconds;
}

}  // namespace
