#pragma once
// A handle on a sequence of tweens, pauses and callbacks (see SequenceTween).
#include "platform/tween/SequenceTween.hpp"
#include "platform/tween/Tween.hpp"

#include <functional>
#include <memory>

namespace rt {

class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(const std::shared_ptr<SequenceTween>& core) : Tween(core), sequence_(core) {}

    // After what is there so far.
    TweenSequence& Append(const Tween& tween);
    // Alongside the last piece appended.
    TweenSequence& Join(const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);

private:
    template <class F>
    TweenSequence& With(F change) {
        if (auto sequence = sequence_.lock()) change(*sequence);
        return *this;
    }

    std::weak_ptr<SequenceTween> sequence_;
};

}  // namespace rt
