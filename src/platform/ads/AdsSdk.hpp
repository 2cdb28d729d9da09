#pragma once
// The rewarded-video advertising SDK as the game uses it. Every callback, of every listener,
// arrives on the main loop through the main queue, never inside the call that caused it.
#include "platform/ads/AdSlot.hpp"
#include "platform/ads/RewardVideo.hpp"
#include "platform/ads/RewardVideoListeners.hpp"

#include <functional>
#include <string>

namespace rt {

// Error codes of the providers, as given to RewardVideoLoadListener::onError.
inline constexpr int kAdErrorNoFill = 20001;  // no video for the slot
inline constexpr int kAdErrorBusy = 20002;    // a video is still on screen (until "closed" arrives)

class AdsSdk {
public:
    using InitCallback = std::function<void(bool ok, const std::string& message)>;

    virtual ~AdsSdk() = default;

    virtual void Init(InitCallback done) = 0;
    // Asks the player for what the SDK needs to serve videos, when the platform has such a thing.
    virtual void RequestPermissionIfNecessary() = 0;
    // The next load may start only once the video on screen has reported "closed"; before that
    // the load fails with kAdErrorBusy.
    virtual void LoadRewardVideo(const AdSlot& slot, RewardVideoLoadListener listener) = 0;
    virtual void SetInteractionListener(RewardVideo video, RewardInteractionListener listener) = 0;
    // A video shows once. Showing an unknown, disposed or already shown video, or showing while
    // another is on screen, is refused and logged.
    virtual void Show(RewardVideo video) = 0;
    // Forgets the video; none of its callbacks still on the way runs.
    virtual void Dispose(RewardVideo video) = 0;
};

}  // namespace rt
