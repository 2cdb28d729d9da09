/*
 * Drives health recovery through two subscriptions. The ready flag leads to OnInitComplete, which
 * credits the time away before looking at the countdown; a countdown at 0 leads to OnCountdown,
 * which adds a step and restarts it. Start has to run first, as it sets both references the
 * handlers test.
 */
#include "rewards/TimedHealthRecovery.hpp"

#include "core/InGameInfo.hpp"
#include "platform/time/DateTime.hpp"
#include "rewards/TimeController.hpp"

#include <spdlog/spdlog.h>

TimedHealthRecovery::~TimedHealthRecovery() {
    // Both callbacks capture this, so they are ended before the object goes.
    ready_.Dispose();
    countdown_.Dispose();
}

void TimedHealthRecovery::Start(InGameInfo& progress) {
    timer_ = TimeController::Instance();
    if (!timer_) {
        spdlog::warn("health recovery: no time controller, so no health comes back over time");
        return;
    }
    progress_ = &progress;
    ready_.Dispose();
    ready_ = timer_->IsInitComplete.Subscribe([this](bool ready) { OnInitComplete(ready); });
}

void TimedHealthRecovery::OnInitComplete(bool ready) {
    TimeController* timer = timer_.get();
    InGameInfo* progress = progress_.get();
    if (!ready || !timer || !progress) return;
    progress->RecoverOfflineHealth(timer->GetCountdownDefaultValue(TimeCtrlKey::RecoverHealthTime), rt::DateTime::Now());
    // One listener for the whole run: a resume looks at the countdown again instead of adding one.
    auto& countdown = timer->GetCountdown(TimeCtrlKey::RecoverHealthTime);
    if (countdown_.disposed())
        countdown_ = countdown.Subscribe([this](int seconds) { OnCountdown(seconds); });
    else
        OnCountdown(countdown.Value());
}

void TimedHealthRecovery::OnCountdown(int seconds) {
    TimeController* timer = timer_.get();
    InGameInfo* progress = progress_.get();
    // A 0 seen while the flag is down is ignored; OnInitComplete looks at the value again once the
    // flag is up.
    if (seconds > 0 || !timer || !progress || !timer->IsInitComplete.Value()) return;
    progress->AddRecoverHealth(1);
    timer->StartCountdown(TimeCtrlKey::RecoverHealthTime);
}
