#pragma once
// Plays an engine's top-level tweens, once a frame from the tween/stream hook, each with the
// scaled or the unscaled frame time. One per engine: TweenManager::Of(engine).
#include "platform/time/Engine.hpp"
#include "platform/tween/TweenCore.hpp"

#include <memory>
#include <vector>

namespace rt {

class TweenManager {
public:
    static constexpr FramePhase kPhase = FramePhase::Tweens;

    explicit TweenManager(Engine& engine) : engine_(engine) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Of(Engine& engine);
    static TweenManager& Current();

    // It begins in the next tween phase, at its start; a tween added by another tween's callback
    // begins a frame later.
    void Add(std::shared_ptr<TweenCore> tween);
    void RunFrame();
    int playingCount() const;

private:
    Engine& engine_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace rt
