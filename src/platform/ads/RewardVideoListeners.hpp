#pragma once
// The two listeners of a rewarded video: one for its loading, one for its time on screen.
// Every member may be left empty.
#include "platform/ads/RewardVideo.hpp"

#include <functional>
#include <string>

namespace rt {

// Per load, in this order on success: loaded, cached, cached with the video (the one to keep).
struct RewardVideoLoadListener {
    std::function<void(int code, const std::string& message)> onError;
    std::function<void(RewardVideo video)> onLoaded;
    std::function<void()> onCached;
    std::function<void(RewardVideo video)> onCachedVideo;
};

// Per shown video: shown, then one ending, then closed. Watched to the end: completed, reward
// verified, reward arrived. Closed early: skipped. Failed while playing: error.
struct RewardInteractionListener {
    std::function<void()> onShown;
    std::function<void()> onBarClicked;
    std::function<void()> onCompleted;
    std::function<void()> onSkipped;
    std::function<void()> onError;
    std::function<void(bool verified)> onRewardVerified;
    std::function<void(bool verified)> onRewardArrived;
    std::function<void()> onClosed;
};

}  // namespace rt
