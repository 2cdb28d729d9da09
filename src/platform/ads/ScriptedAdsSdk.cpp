/*
 * Answers loads and showings from two first-in, first-out queues that a test fills beforehand, and
 * records what was requested. Timing and callbacks come from AdsProvider, which asks PlanLoad or
 * PlanShow for the next outcome and counts its ticks down with each Tick.
 */
#include "platform/ads/ScriptedAdsSdk.hpp"

#include <utility>

namespace rt {

ScriptedAdsSdk::ScriptedAdsSdk() : AdsProvider(true, "scripted rewarded video") {}

// With 2 ticks the first Tick leaves a wait of 1 and the second reaches 0, which queues the answer
// for the next drain.
void ScriptedAdsSdk::QueueLoadReady(int ticks) { loadOutcomes_.push_back({.wait = static_cast<double>(ticks)}); }

void ScriptedAdsSdk::QueueLoadError(int ticks, int code, std::string message) {
    loadOutcomes_.push_back({static_cast<double>(ticks), true, code, std::move(message)});
}

void ScriptedAdsSdk::QueueShowCompleted(int ticks) {
    showOutcomes_.push_back({static_cast<double>(ticks), ShowEnd::Completed});
}

void ScriptedAdsSdk::QueueShowSkipped(int ticks) {
    showOutcomes_.push_back({static_cast<double>(ticks), ShowEnd::Skipped});
}

void ScriptedAdsSdk::QueueShowError(int ticks) {
    showOutcomes_.push_back({static_cast<double>(ticks), ShowEnd::Error});
}

void ScriptedAdsSdk::LoadRewardVideo(const AdSlot& slot, RewardVideoLoadListener listener) {
    // Recorded before the base class decides, so requests refused because the screen is busy are
    // listed too.
    loadRequests_.push_back(slot);
    AdsProvider::LoadRewardVideo(slot, std::move(listener));
}

void ScriptedAdsSdk::QueueShowCompletedAfterClose(int ticks) {
    showOutcomes_.push_back({static_cast<double>(ticks), ShowEnd::CompletedAfterClose});
}

AdsProvider::LoadPlan ScriptedAdsSdk::PlanLoad(const AdSlot&) {
    if (loadOutcomes_.empty()) return {0, true, kAdErrorNoFill, "no load outcome was scripted"};
    auto plan = std::move(loadOutcomes_.front());
    loadOutcomes_.pop_front();
    return plan;
}

AdsProvider::ShowPlan ScriptedAdsSdk::PlanShow() {
    // The default plan has length 0 and ends as Completed.
    if (showOutcomes_.empty()) return {};
    const auto plan = showOutcomes_.front();
    showOutcomes_.pop_front();
    return plan;
}

}  // namespace rt
