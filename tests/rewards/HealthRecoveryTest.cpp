// Health recovery in the real game: the loading scene's time controller (a recovery step every
// 180 s) and the manager, on a clock the test sets.
#include "core/InGameInfo.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/time/DateTime.hpp"
#include "rewards/TimeController.hpp"

#include "support/GameFixture.hpp"

namespace {

constexpr double kPeriod = 180.0;

class HealthRecoveryTest : public GameFixture {
protected:
    HealthRecoveryTest() {
        rt::DateTime::SetClock([this] { return now; });
        // Left with half a bar five periods ago, and one recovery step 100 s from its end.
        rt::Prefs::Secure().SetFloat(InGameInfo::kHealthCountKey, 0.5f);
        rt::Prefs::Secure().SetString(InGameInfo::kOfflineTimeKey, Ago(5 * kPeriod).FormatG());
        rt::Prefs::Secure().SetString(TimeController::kSaveKey,
                                      nlohmann::json{{"last_time_ticks", Ago(5 * kPeriod).Ticks()},
                                                     {"last_day_of_year", now.DayOfYear()},
                                                     {"countdown_RecoverHealthTime", 100}}
                                          .dump());
    }
    ~HealthRecoveryTest() override { rt::DateTime::SetClock({}); }

    rt::DateTime Ago(double seconds) const {
        return rt::DateTime::FromTicks(now.Ticks() - static_cast<std::int64_t>(seconds * 1e7));
    }
    void Pass(double seconds) { now = rt::DateTime::FromTicks(now.Ticks() + static_cast<std::int64_t>(seconds * 1e7)); }
    // Half-second frames, the wall clock keeping pace.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 2 + 0.5); ++i) {
            Pass(0.5);
            engine.Step(0.5);
        }
    }
    float Health() { return manager->GetInGameInfo().HealthCount().Value(); }

    rt::DateTime now{2026, 5, 4, 9, 30, 0};
};

TEST_F(HealthRecoveryTest, StepsEarnedAwayAreAddedAtStartAndEachPeriodAddsOneMore) {
    ToMap();
    // Five periods away, and the step that came due while away.
    EXPECT_NEAR(Health(), 0.56f, 1e-4);
    TimeController* timer = TimeController::Instance();
    ASSERT_NE(timer, nullptr);
    const auto& countdown = timer->GetCountdown(TimeCtrlKey::RecoverHealthTime);
    Run(1);
    EXPECT_GT(countdown.Value(), 175) << "started again at its full length";
    while (countdown.Value() > 1) Run(0.5);
    EXPECT_NEAR(Health(), 0.56f, 1e-4);
    Run(1);
    EXPECT_NEAR(Health(), 0.57f, 1e-4);
}

TEST_F(HealthRecoveryTest, EachResumeAddsTheStepsEarnedWhileAwayAndNeverDoublesTheCountdownStep) {
    ToMap();
    ASSERT_NEAR(Health(), 0.56f, 1e-4);
    Run(2);
    for (int resume = 0; resume < 2; ++resume) {
        engine.SetApplicationPaused(true);
        Pass(2 * kPeriod + 10);  // two periods away, and the running countdown ends while away
        engine.SetApplicationPaused(false);
    }
    // Each resume: two steps earned away and the one that came due.
    EXPECT_NEAR(Health(), 0.62f, 1e-4);
    Run(kPeriod + 2);
    EXPECT_NEAR(Health(), 0.63f, 1e-4) << "one step per period, however many resumes came before";
}

// The clock reads ten periods before the time the player left.
class HealthRecoveryClockBackTest : public HealthRecoveryTest {
protected:
    HealthRecoveryClockBackTest() { now = Ago(10 * kPeriod); }
};

TEST_F(HealthRecoveryClockBackTest, EarnsNothing) {
    ToMap();
    EXPECT_NEAR(Health(), 0.5f, 1e-4);
    const int left = TimeController::Instance()->GetCountdown(TimeCtrlKey::RecoverHealthTime).Value();
    EXPECT_GT(left, 90) << "the step under way keeps what was left of it";
    EXPECT_LE(left, 100);
}

}  // namespace
