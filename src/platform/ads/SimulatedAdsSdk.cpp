/*
 * Turns the current options into the load and show plans the base class asks for, and derives the
 * countdown, progress and close button from the base's show length and elapsed time.
 */
#include "platform/ads/SimulatedAdsSdk.hpp"

#include <algorithm>

namespace rt {

SimulatedAdsSdk::SimulatedAdsSdk(SimulatedAdsOptions options)
    : AdsProvider(true, "simulated rewarded video"), options_(options) {}

AdsProvider::LoadPlan SimulatedAdsSdk::PlanLoad(const AdSlot&) {
    if (options_.failLoads) return {options_.loadSeconds, true, kAdErrorNoFill, "simulated load failure"};
    return {.wait = options_.loadSeconds};
}

AdsProvider::ShowPlan SimulatedAdsSdk::PlanShow() {
    if (options_.failShows) return {0, ShowEnd::Error};
    return {options_.videoSeconds, ShowEnd::Completed};
}

bool SimulatedAdsSdk::Close() { return CanClose() && EndShowEarly(ShowEnd::Skipped); }

double SimulatedAdsSdk::SecondsLeft() const { return std::max(0.0, ShowLength() - ShowElapsed()); }

double SimulatedAdsSdk::Progress() const {
    // A failing show is planned with length 0, which must not reach the division. Two seconds into
    // a five second video gives 0.4.
    return ShowLength() > 0 ? std::clamp(ShowElapsed() / ShowLength(), 0.0, 1.0) : 0.0;
}

bool SimulatedAdsSdk::CanClose() const { return IsShowing() && ShowElapsed() >= options_.closableAfterSeconds; }

}  // namespace rt
