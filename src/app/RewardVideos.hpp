#pragma once
// The rewarded videos of a desktop run: the simulated provider, played by an overlay drawn over
// every screen. While this lives, every AdsModify uses its provider.
#include "platform/ads/SimulatedAdsSdk.hpp"

class RewardVideos {
public:
    // Makes the overlay's UI root; it survives scene loads.
    RewardVideos();
    ~RewardVideos();
    RewardVideos(const RewardVideos&) = delete;
    RewardVideos& operator=(const RewardVideos&) = delete;

    rt::SimulatedAdsSdk& sdk() { return sdk_; }

private:
    rt::SimulatedAdsSdk sdk_;
};
