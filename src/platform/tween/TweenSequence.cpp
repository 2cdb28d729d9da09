/*
 * Extends a sequence through a handle that holds the core weakly: each call makes one change while
 * the core lives, does nothing once it is gone, and returns the handle for chaining.
 */
#include "platform/tween/TweenSequence.hpp"

namespace rt {

TweenSequence& TweenSequence::Append(const Tween& tween) {
    return With([&tween](SequenceTween& s) { s.Append(tween.core()); });
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    return With([&tween](SequenceTween& s) { s.Join(tween.core()); });
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    return With([seconds](SequenceTween& s) { s.AppendInterval(seconds); });
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    return With([&callback](SequenceTween& s) { s.AppendCallback(std::move(callback)); });
}

}  // namespace rt
