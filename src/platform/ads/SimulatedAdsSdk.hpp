#pragma once
// The desktop stand-in for an advertising network: videos load after a delay, play for a while
// as an in-game overlay and can be closed early. Time is real seconds handed to Tick by the frame.
#include "platform/ads/AdsProvider.hpp"

namespace rt {

struct SimulatedAdsOptions {
    double loadSeconds = 1.5;
    double videoSeconds = 5.0;
    // The close button appears this long into the video.
    double closableAfterSeconds = 2.0;
    bool failLoads = false;
    bool failShows = false;
};

class SimulatedAdsSdk final : public AdsProvider {
public:
    explicit SimulatedAdsSdk(SimulatedAdsOptions options = {});

    void Tick(double realDeltaSeconds) { Advance(realDeltaSeconds); }
    // Loads that fail report kAdErrorNoFill after the load delay; shows that fail report shown,
    // error and closed at once.
    void SetFailLoads(bool fail) { options_.failLoads = fail; }
    void SetFailShows(bool fail) { options_.failShows = fail; }

    // The player presses the close button: the video ends as skipped. False while the button
    // is not offered.
    bool Close();

    // What the overlay draws.
    double SecondsLeft() const;
    // How much of the video on screen has played, 0 to 1; 0 when none plays.
    double Progress() const;
    bool CanClose() const;

    void RequestPermissionIfNecessary() override {}  // a desktop has nothing to grant

private:
    LoadPlan PlanLoad(const AdSlot& slot) override;
    ShowPlan PlanShow() override;

    SimulatedAdsOptions options_;
};

}  // namespace rt
