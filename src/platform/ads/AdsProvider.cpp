/*
 * Carries each rewarded video from load to close and reports every step through the main queue. A
 * load gets a plan, waits in loads_ while Advance counts it down, and then becomes an entry in
 * videos_ or an error. Show puts one such video on screen, and Advance or EndShowEarly ends it
 * through FinishShow. The screen goes from Empty to Playing to Closing and back to Empty once the
 * closing task runs, and a new load or showing is refused until then. Tasks look the video up by
 * id when they run, so disposing it silences them.
 */
#include "platform/ads/AdsProvider.hpp"

#include "platform/MainQueue.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace rt {

AdsProvider::AdsProvider(bool initOk, std::string initMessage)
    : initOk_(initOk), initMessage_(std::move(initMessage)) {}

void AdsProvider::SetInitResult(bool ok, std::string message) {
    initOk_ = ok;
    initMessage_ = std::move(message);
}

void AdsProvider::Post(std::function<void()> task) {
    // The queue can outlive the provider. The weak pointer expires together with alive_, so a late
    // task is dropped before it can touch a destroyed `this`.
    MainQueue::Instance().Post([alive = std::weak_ptr<int>(alive_), task = std::move(task)] {
        if (!alive.expired()) task();
    });
}

void AdsProvider::PostInteraction(std::uint64_t id, std::function<void(const RewardInteractionListener&)> event) {
    Post([this, id, event = std::move(event)] {
        const auto video = videos_.find(id);
        if (video == videos_.end()) return;
        // A copy: the callback may dispose the video.
        const RewardInteractionListener listener = video->second.listener;
        event(listener);
    });
}

void AdsProvider::Init(InitCallback done) {
    // The result is captured at the call; a later SetInitResult does not change an answer already
    // queued.
    Post([done = std::move(done), ok = initOk_, message = initMessage_] {
        if (done) done(ok, message);
    });
}

void AdsProvider::LoadRewardVideo(const AdSlot& slot, RewardVideoLoadListener listener) {
    const bool busy = screen_ != Screen::Empty;
    // A busy screen, closing included, answers without calling PlanLoad, so a provider that hands
    // out prepared outcomes does not use one up.
    PendingLoad load{busy ? LoadPlan{0, true, kAdErrorBusy, "a rewarded video is still on screen"} : PlanLoad(slot),
                     std::move(listener)};
    if (load.plan.wait <= 0)
        FinishLoad(load);
    else
        loads_.push_back(std::move(load));
}

void AdsProvider::FinishLoad(const PendingLoad& load) {
    if (load.plan.fails) {
        Post([listener = load.listener, code = load.plan.code, message = load.plan.message] {
            if (listener.onError) listener.onError(code, message);
        });
        return;
    }
    const RewardVideo video{nextId_++};
    // Registered before the callbacks are queued, so onLoaded can already set a listener on the
    // video or show it. Ids start at 1, so a default handle with id 0 matches no video.
    videos_.emplace(video.id, Video{});
    Post([listener = load.listener, video] {
        if (listener.onLoaded) listener.onLoaded(video);
        if (listener.onCached) listener.onCached();
        if (listener.onCachedVideo) listener.onCachedVideo(video);
    });
}

void AdsProvider::SetInteractionListener(RewardVideo video, RewardInteractionListener listener) {
    const auto found = videos_.find(video.id);
    if (found == videos_.end()) {
        spdlog::warn("rewarded video {}: listener for an unknown or disposed video", video.id);
        return;
    }
    found->second.listener = std::move(listener);
}

void AdsProvider::Show(RewardVideo video) {
    const auto found = videos_.find(video.id);
    if (found == videos_.end() || found->second.shown) {
        spdlog::warn("rewarded video {} cannot be shown: unknown, disposed or already shown", video.id);
        return;
    }
    if (screen_ != Screen::Empty) {
        spdlog::warn("rewarded video {} cannot be shown: another video is on screen", video.id);
        return;
    }
    found->second.shown = true;
    screen_ = Screen::Playing;
    playing_ = {video.id, PlanShow(), 0.0};
    PostInteraction(video.id, [](const RewardInteractionListener& l) { if (l.onShown) l.onShown(); });
    // A zero-length showing ends here, after "shown" was queued, so the listener still hears the
    // two in order.
    if (playing_.plan.length <= 0) FinishShow(playing_.plan.end);
}

void AdsProvider::PostEnding(std::uint64_t id, ShowEnd end) {
    switch (end) {
        case ShowEnd::Completed:
        case ShowEnd::CompletedAfterClose:
            // The three callbacks share one task, so no other queued callback can come between
            // them.
            PostInteraction(id, [](const RewardInteractionListener& l) {
                if (l.onCompleted) l.onCompleted();
                if (l.onRewardVerified) l.onRewardVerified(true);
                if (l.onRewardArrived) l.onRewardArrived(true);
            });
            break;
        case ShowEnd::Skipped:
            PostInteraction(id, [](const RewardInteractionListener& l) { if (l.onSkipped) l.onSkipped(); });
            break;
        case ShowEnd::Error:
            PostInteraction(id, [](const RewardInteractionListener& l) { if (l.onError) l.onError(); });
            break;
    }
}

// Posting order is delivery order: normally the ending and then "closed", but for
// CompletedAfterClose "closed" and then the ending. In that late case, a video disposed in
// onClosed gets no ending, since its lookup then fails.
void AdsProvider::FinishShow(ShowEnd end) {
    const auto id = playing_.id;
    const bool late = end == ShowEnd::CompletedAfterClose;
    if (!late) PostEnding(id, end);
    screen_ = Screen::Closing;
    // The screen frees itself as "closed" is delivered, so a load made in onClosed goes through.
    Post([this, id] {
        // Done before the lookup, so the screen is freed even if the video was disposed while
        // closing.
        screen_ = Screen::Empty;
        const auto video = videos_.find(id);
        if (video == videos_.end()) return;
        const auto onClosed = video->second.listener.onClosed;
        if (onClosed) onClosed();
    });
    if (late) PostEnding(id, end);
}

void AdsProvider::Advance(double amount) {
    std::vector<PendingLoad> due;
    for (auto& load : loads_) load.plan.wait -= amount;
    // With waits of 1 and 3, an amount of 1 leaves 0 and 2: the first load is due and the second
    // stays. The stable partition keeps loads that fall due together in the order they were
    // requested.
    const auto split = std::stable_partition(loads_.begin(), loads_.end(),
                                             [](const PendingLoad& load) { return load.plan.wait > 0; });
    std::move(split, loads_.end(), std::back_inserter(due));
    loads_.erase(split, loads_.end());
    for (const auto& load : due) FinishLoad(load);

    if (screen_ != Screen::Playing) return;
    playing_.elapsed += amount;
    if (playing_.elapsed >= playing_.plan.length) FinishShow(playing_.plan.end);
}

bool AdsProvider::EndShowEarly(ShowEnd end) {
    // Once the ending is reported the screen is Closing, so a second call returns false and a
    // video never ends twice.
    if (screen_ != Screen::Playing) return false;
    FinishShow(end);
    return true;
}

void AdsProvider::ClickBar() {
    if (screen_ != Screen::Playing) return;
    PostInteraction(playing_.id, [](const RewardInteractionListener& l) { if (l.onBarClicked) l.onBarClicked(); });
}

void AdsProvider::Dispose(RewardVideo video) {
    if (videos_.erase(video.id) == 0) return;
    // A video taken away while playing leaves the screen without further callbacks.
    if (screen_ == Screen::Playing && playing_.id == video.id) screen_ = Screen::Empty;
}

}  // namespace rt
