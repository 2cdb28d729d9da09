#pragma once
// Easing curves of tweens: tweeny's set, under tweeny's names ("linear", "quadraticOut", ...).
#include <optional>
#include <string_view>

namespace rt {

enum class Ease {
    Linear,
    QuadraticIn, QuadraticOut, QuadraticInOut,
    CubicIn, CubicOut, CubicInOut,
    QuarticIn, QuarticOut, QuarticInOut,
    QuinticIn, QuinticOut, QuinticInOut,
    SinusoidalIn, SinusoidalOut, SinusoidalInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    CircularIn, CircularOut, CircularInOut,
    BounceIn, BounceOut, BounceInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
};

// The eased fraction at `progress` (0 to 1): 0 at the start, 1 at the end, beyond them for the
// curves that overshoot.
float Evaluate(Ease ease, float progress);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace rt
