#pragma once
// The game's rewarded videos on the platform's advertising SDK, with exactly one video loaded at
// a time: the first is loaded once the SDK is up, the next as soon as the shown one closes.
//
// Usage, for a reward button:
//     AdsModify* ads = AdsModify::Instance();
//     if (ads->IsVideoReady()) { /* show the button as ready */ }
//     // on the press: lower the daily allowance first, then
//     ads->ShowVideo([] { /* grant the reward */ }, {});
// `complete` runs when the video was watched to the end, `skip` when it was closed early or
// failed while playing; at most one of them runs, once, on the main loop. With no video ready
// the player is told so in a dialog, neither runs, and a new video is loaded.
#include "platform/ads/AdSlot.hpp"
#include "platform/ads/RewardVideo.hpp"
#include "platform/scene/Behaviour.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class AdsSdk;
template <class T>
class TypeDescription;
}  // namespace rt

class AdsModify : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<AdsModify>& t);

    // The SDK AdsModify uses from now on (the program's provider, or a test's): the one alive
    // switches to it at once, dropping what the old SDK still had to say, and initialises it; one
    // made later starts on it. It must outlive them. Without one no video ever becomes ready.
    static void SetSdk(rt::AdsSdk* sdk);

    // The one in the loaded scenes; made on an object "AdsModify" when there is none.
    static AdsModify* Instance();

    bool IsVideoReady() const { return isVideoReady; }
    void ShowVideo(std::function<void()> complete, std::function<void()> skip);

    // ---- designer-set
    rt::AdOrientation orientation = rt::AdOrientation::Vertical;
    std::string videoSlotId;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // One showing of a video: the caller's callbacks, spent by the first ending reported.
    struct Showing {
        std::function<void()> complete;
        std::function<void()> skip;
        bool ended = false;
        bool closed = false;
    };

    // Starts over on `sdk`: initialises it and loads the first video once it is up.
    void Connect(rt::AdsSdk* sdk);
    void LoadRewardAd();
    void OnVideoCached(rt::RewardVideo video);
    void OnClosed(Showing& showing);
    void NotReady();
    static void End(Showing& showing, std::function<void()> Showing::*callback);

    rt::AdsSdk* sdk_ = nullptr;
    std::optional<rt::RewardVideo> rewardVideoAd;  // loaded, waiting to be shown
    std::optional<rt::RewardVideo> shownVideo_;    // kept until the next showing, for late reports
    bool isVideoReady = false;
    bool loading_ = false;
    bool loaderMade_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
