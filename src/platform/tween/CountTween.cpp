/*
 * Turns eased progress into a rounded integer and reports it only when it changes.
 */
#include "platform/tween/CountTween.hpp"

#include <cmath>

namespace rt {

CountTween::CountTween(int from, int to, double duration, std::function<void(int)> onStep)
    : TweenCore(duration), from_(from), to_(to), onStep_(std::move(onStep)) {}

bool CountTween::Render(double /*from*/, double to) {
    const double span = static_cast<double>(to_) - from_;
    const int value = static_cast<int>(std::lround(from_ + span * Eased(to)));
    // Without shown_, a count starting at 0 would match the initial last_ and lose its first
    // callback.
    if (shown_ && value == last_) return true;
    shown_ = true;
    last_ = value;
    if (onStep_) onStep_(value);
    return true;
}

}  // namespace rt
