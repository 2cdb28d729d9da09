#pragma once
// What every rewarded-video provider of ours shares: the videos it has handed out, the one on
// screen, loads under way, and delivery of every callback through the main queue. A provider
// only decides how each load and each showing turns out (PlanLoad, PlanShow) and moves time on
// (Advance) in its own unit: ticks for the scripted one, real seconds for the simulated one.
#include "platform/ads/AdsSdk.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

class AdsProvider : public AdsSdk {
public:
    AdsProvider(const AdsProvider&) = delete;
    AdsProvider& operator=(const AdsProvider&) = delete;

    void Init(InitCallback done) override;
    void LoadRewardVideo(const AdSlot& slot, RewardVideoLoadListener listener) override;
    void SetInteractionListener(RewardVideo video, RewardInteractionListener listener) override;
    void Show(RewardVideo video) override;
    void Dispose(RewardVideo video) override;

    // The player presses the download bar of the video on screen; nothing when none plays.
    void ClickBar();
    // A video is playing: from Show until its ending is reported.
    bool IsShowing() const { return screen_ == Screen::Playing; }

protected:
    // CompletedAfterClose: a provider that reports the watched video only after it has closed.
    enum class ShowEnd { Completed, Skipped, Error, CompletedAfterClose };
    struct LoadPlan {
        double wait = 0;  // 0: answered on the next drain
        bool fails = false;
        int code = 0;
        std::string message{};
    };
    struct ShowPlan {
        double length = 0;  // 0: the ending follows "shown" on the same drain
        ShowEnd end = ShowEnd::Completed;
    };

    AdsProvider(bool initOk, std::string initMessage);
    ~AdsProvider() override = default;

    virtual LoadPlan PlanLoad(const AdSlot& slot) = 0;
    virtual ShowPlan PlanShow() = 0;

    // Moves loads and the video on screen on by `amount`.
    void Advance(double amount);
    // Ends the video on screen before its length is up. False when none plays.
    bool EndShowEarly(ShowEnd end);
    double ShowElapsed() const { return IsShowing() ? playing_.elapsed : 0.0; }
    double ShowLength() const { return IsShowing() ? playing_.plan.length : 0.0; }
    void SetInitResult(bool ok, std::string message);

private:
    enum class Screen { Empty, Playing, Closing };
    struct PendingLoad {
        LoadPlan plan;
        RewardVideoLoadListener listener;
    };
    struct Video {
        RewardInteractionListener listener;
        bool shown = false;
    };
    struct Playing {
        std::uint64_t id = 0;
        ShowPlan plan;
        double elapsed = 0;
    };

    // Runs `task` on the main loop unless this provider is gone by then.
    void Post(std::function<void()> task);
    // Runs `event` with the video's listener as it is at delivery time, if the video still exists.
    void PostInteraction(std::uint64_t id, std::function<void(const RewardInteractionListener&)> event);
    void FinishLoad(const PendingLoad& load);
    void FinishShow(ShowEnd end);
    void PostEnding(std::uint64_t id, ShowEnd end);

    bool initOk_;
    std::string initMessage_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::uint64_t nextId_ = 1;
    std::unordered_map<std::uint64_t, Video> videos_;
    std::vector<PendingLoad> loads_;
    Screen screen_ = Screen::Empty;
    Playing playing_;
};

}  // namespace rt
