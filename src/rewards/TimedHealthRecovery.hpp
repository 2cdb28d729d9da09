#pragma once
// Health recovery on the time controller: each time its configuration is in (at start and after
// every resume) the recovery steps earned since the player left are added, and each time the
// RecoverHealthTime countdown runs out one step is added and the countdown starts again. Without
// a time controller health comes back only by other means.
#include "core/HealthRecovery.hpp"
#include "platform/reactive/Subscription.hpp"
#include "platform/scene/Ref.hpp"

class TimeController;

class TimedHealthRecovery final : public HealthRecovery {
public:
    ~TimedHealthRecovery() override;
    void Start(InGameInfo& progress) override;

private:
    void OnInitComplete(bool ready);
    void OnCountdown(int seconds);

    rt::Ref<InGameInfo> progress_;
    rt::Ref<TimeController> timer_;
    rt::Subscription ready_;
    rt::Subscription countdown_;
};
