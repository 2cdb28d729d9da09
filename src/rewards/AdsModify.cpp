/*
 * Keeps one rewarded video moving through load, ready, shown and closed. Connect initialises the
 * SDK, whose answer starts LoadRewardAd; OnVideoCached stores the result and marks it ready.
 * ShowVideo moves that video from rewardVideoAd to shownVideo_, and its closing starts the next
 * load. SDK callbacks that touch the component go through WhileAlive, which drops them once alive_
 * has been replaced or destroyed.
 */
#include "rewards/AdsModify.hpp"

#include "core/DeveloperMode.hpp"
#include "platform/ads/AdsSdk.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/controls/Controls.hpp"
#include "rewards/DialogTexts.hpp"
#include "rewards/NativePopupManager.hpp"

#include <spdlog/spdlog.h>

#include <utility>

namespace {

rt::AdsSdk* installedSdk = nullptr;
rt::Ref<AdsModify> instance;

// Runs `task` only while the AdsModify that asked for it is alive.
template <class F>
auto WhileAlive(const std::shared_ptr<int>& alive, F task) {
    // The callback holds the token weakly, so it does not keep it alive, and the test is made when
    // the callback runs rather than when it is registered.
    return [alive = std::weak_ptr<int>(alive), task = std::move(task)](auto&&... args) {
        if (!alive.expired()) task(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

void AdsModify::Describe(rt::TypeDescription<AdsModify>& t) {
    t.Field("orientation", &AdsModify::orientation).Field("videoSlotId", &AdsModify::videoSlotId);
}

void AdsModify::SetSdk(rt::AdsSdk* sdk) {
    installedSdk = sdk;
    // Setting the same SDK again changes nothing, so a loaded video is kept.
    if (instance && instance->sdk_ != sdk) instance->Connect(sdk);
}

AdsModify* AdsModify::Instance() {
    if (!instance) instance = rt::FindObjectOfType<AdsModify>();
    if (!instance) instance = rt::GameObject::Create("AdsModify")->AddComponent<AdsModify>();
    return instance.get();
}

void AdsModify::Awake() {
    instance = this;
    rt::DontDestroyOnLoad(gameObject());
    Connect(installedSdk);
}

void AdsModify::Connect(rt::AdsSdk* sdk) {
    alive_ = std::make_shared<int>(0);  // the old SDK's callbacks find nobody
    sdk_ = sdk;
    rewardVideoAd.reset();
    shownVideo_.reset();
    isVideoReady = false;
    loading_ = false;
    // Cleared so that the first load on the new SDK again goes without the permission request.
    loaderMade_ = false;
    if (!sdk_) {
        spdlog::warn("rewarded videos: no advertising SDK, so no video will be ready");
        return;
    }
    sdk_->Init(WhileAlive(alive_, [this](bool ok, const std::string& message) {
        spdlog::info("初始化完成：{} - {}", ok, message);
        LoadRewardAd();
    }));
}

void AdsModify::OnDestroy() {
    // With two components, the later Awake holds the registration; destroying the earlier one must
    // not clear it.
    if (instance.get() == this) instance = nullptr;
}

void AdsModify::Update() {
    // A developer watches a video on demand, to try the provider.
    const rt::ui::Controls* controls = rt::ui::Controls::Current();
    if (DeveloperMode::Enabled() && controls && controls->Down("ShowVideo"))
        ShowVideo([] { spdlog::info("rewarded video: watched to the end"); }, [] { spdlog::info("rewarded video: skipped"); });
}

// Returns at once while loading_ is set; that flag is cleared by the error report, by
// OnVideoCached or by Connect. An error starts no new load by itself: the next one comes from a
// ShowVideo call that finds no video, or from a shown video closing.
void AdsModify::LoadRewardAd() {
    // One video at a time: a load under way will bring it.
    if (!sdk_ || loading_) return;
    if (loaderMade_) sdk_->RequestPermissionIfNecessary();
    loaderMade_ = true;
    if (rewardVideoAd) sdk_->Dispose(*rewardVideoAd);
    rewardVideoAd.reset();
    isVideoReady = false;
    loading_ = true;
    rt::AdSlot slot;
    slot.slotId = videoSlotId;
    slot.supportDeepLink = true;
    slot.imageWidth = 1080;
    slot.imageHeight = 1920;
    slot.userId = "user123";
    slot.mediaExtra = "media_extra";
    slot.orientation = orientation;
    rt::RewardVideoLoadListener listener;
    listener.onError = WhileAlive(alive_, [this](int code, const std::string& message) {
        spdlog::error("广告加载出错：{}-{}", code, message);
        loading_ = false;
    });
    // This report carries no video, so it only logs; readiness waits for onCachedVideo, which
    // brings the handle to show.
    listener.onCached = [] { spdlog::info("广告准备好了！！！"); };
    listener.onCachedVideo = WhileAlive(alive_, [this](rt::RewardVideo video) { OnVideoCached(video); });
    sdk_->LoadRewardVideo(slot, std::move(listener));
}

void AdsModify::OnVideoCached(rt::RewardVideo video) {
    spdlog::info("广告准备好了！！！带参数");
    loading_ = false;
    // The same video may be reported again, and disposing it then would destroy the one about to
    // be stored.
    if (rewardVideoAd && *rewardVideoAd != video) sdk_->Dispose(*rewardVideoAd);
    rewardVideoAd = video;
    isVideoReady = true;
}

void AdsModify::ShowVideo(std::function<void()> complete, std::function<void()> skip) {
    if (!isVideoReady || !rewardVideoAd) return NotReady();
    // The listeners share this record, so that whichever ending comes first is seen by the others.
    auto showing = std::make_shared<Showing>(Showing{std::move(complete), std::move(skip)});
    rt::RewardInteractionListener listener;
    listener.onShown = WhileAlive(alive_, [this] { isVideoReady = false; });
    // The three endings are not tied to alive_: the caller still gets its answer if the component
    // is destroyed or the SDK is switched while the video plays.
    listener.onCompleted = [showing] { End(*showing, &Showing::complete); };
    listener.onSkipped = [showing] { End(*showing, &Showing::skip); };
    listener.onError = [showing] { End(*showing, &Showing::skip); };
    listener.onClosed = WhileAlive(alive_, [this, showing] { OnClosed(*showing); });
    // The video shown before can report nothing more now.
    if (shownVideo_) sdk_->Dispose(*shownVideo_);
    shownVideo_ = rewardVideoAd;
    rewardVideoAd.reset();
    // Taken at once, so that a second press before the SDK answers finds no video.
    isVideoReady = false;
    sdk_->SetInteractionListener(*shownVideo_, std::move(listener));
    sdk_->Show(*shownVideo_);
}

// Marks the showing as ended and moves the callback out before running it, so a callback that
// leads back here finds nothing to run. If completion is reported first and a skip follows, only
// complete runs. Clearing both functions also releases whatever they captured.
void AdsModify::End(Showing& showing, std::function<void()> Showing::*callback) {
    if (showing.ended) return;
    showing.ended = true;
    const auto run = std::move(showing.*callback);
    showing.complete = nullptr;
    showing.skip = nullptr;
    if (run) run();
}

void AdsModify::OnClosed(Showing& showing) {
    // Kept apart from ended, because a close normally follows a completion. A second close report
    // would otherwise throw away the video loaded after the first.
    if (showing.closed) return;
    showing.closed = true;
    LoadRewardAd();
}

void AdsModify::NotReady() {
    NativePopupManager::Popup(DialogTexts::Get(DialogTexts::kPlayFailed), DialogTexts::Get(DialogTexts::kVideoNotReady),
                              DialogTexts::Get(DialogTexts::kOk), "", "", nullptr, nullptr, nullptr);
    spdlog::error("请先加载广告");
    // Does nothing if a load is already running, so repeated presses do not pile up requests.
    LoadRewardAd();
}
