/*
 * Keeps the list of top-level tweens and advances each once per RunFrame, by the scaled or
 * unscaled frame delta it asks for. Tweens that have ended or joined a sequence are dropped after
 * the pass.
 */
#include "platform/tween/TweenManager.hpp"

#include "platform/time/EngineService.hpp"

#include <algorithm>

namespace rt {

namespace {
// Tweens inside a sequence are played by it.
bool PlaysAlone(const TweenCore& tween) { return tween.playing() && !tween.nested(); }
}  // namespace

TweenManager& TweenManager::Of(Engine& engine) { return EngineService<TweenManager>::Of(engine); }

TweenManager& TweenManager::Current() { return EngineService<TweenManager>::Current(); }

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::RunFrame() {
    const FrameClock& clock = engine_.clock();
    // Tweens added by callbacks during this pass wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = tweens_[i];  // a callback may add tweens
        if (PlaysAlone(*tween)) tween->Advance(tween->ignoresTimeScale() ? clock.unscaledDeltaTime() : clock.deltaTime());
    }
    // Erasing only after the loop keeps the indices valid; a nested tween lives on through its
    // sequence's step.
    std::erase_if(tweens_, [](const auto& tween) { return !PlaysAlone(*tween); });
}

int TweenManager::playingCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return PlaysAlone(*t); }));
}

}  // namespace rt
