#pragma once
// A rewarded-video provider for tests: every load and every showing turns out the way the test
// queued it, and time moves one Tick at a time.
#include "platform/ads/AdsProvider.hpp"

#include <deque>
#include <string>
#include <vector>

namespace rt {

class ScriptedAdsSdk final : public AdsProvider {
public:
    ScriptedAdsSdk();

    // Outcomes are used in the order queued, one per LoadRewardVideo or Show call. A load with
    // nothing queued fails with kAdErrorNoFill; a showing with nothing queued completes at once.
    // With 0 ticks the answer comes on the next drain; with N, on the Nth Tick.
    void QueueLoadReady(int ticks = 0);
    void QueueLoadError(int ticks, int code, std::string message);
    // Shown, then after `ticks`: completed (with the reward callbacks) and closed.
    void QueueShowCompleted(int ticks = 0);
    // Shown, then after `ticks`: skipped and closed.
    void QueueShowSkipped(int ticks = 0);
    // Shown, then after `ticks`: error and closed.
    void QueueShowError(int ticks = 0);
    // Shown, then after `ticks`: closed, and only then completed (with the reward callbacks).
    void QueueShowCompletedAfterClose(int ticks = 0);
    void SetInit(bool ok, std::string message) { SetInitResult(ok, std::move(message)); }

    void Tick() { Advance(1); }

    // What the game asked for.
    void LoadRewardVideo(const AdSlot& slot, RewardVideoLoadListener listener) override;
    void RequestPermissionIfNecessary() override { ++permissionRequests_; }
    const std::vector<AdSlot>& LoadRequests() const { return loadRequests_; }
    int PermissionRequests() const { return permissionRequests_; }

private:
    LoadPlan PlanLoad(const AdSlot& slot) override;
    ShowPlan PlanShow() override;

    std::deque<LoadPlan> loadOutcomes_;
    std::deque<ShowPlan> showOutcomes_;
    std::vector<AdSlot> loadRequests_;
    int permissionRequests_ = 0;
};

}  // namespace rt
