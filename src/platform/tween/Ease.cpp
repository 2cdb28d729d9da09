/*
 * Maps an easing curve, given by enumerator or by name, to tweeny's function for it. One table
 * serves both lookups: a row's index is the enumerator's value and its text is the name, so
 * Evaluate indexes it directly while EaseFromName searches it and turns the position back into an
 * Ease.
 */
#include "platform/tween/Ease.hpp"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>

namespace rt {

namespace {

// Every curve runs from 0 to 1 and the tween scales it to its values: some of tweeny's curves
// assume a start of 0.
template <class Curve>
float Run(float progress) {
    return Curve::template run<float>(progress, 0.0f, 1.0f);
}

// Run gives each tweeny curve the same plain signature, so that all of them fit one constexpr
// table.
struct Curve {
    std::string_view name;
    float (*run)(float);
};

using E = tweeny::easing;

// In the order of the Ease enumeration.
constexpr std::array<Curve, 31> kCurves{{
    {"linear", Run<E::linearEasing>},
    {"quadraticIn", Run<E::quadraticInEasing>},
    {"quadraticOut", Run<E::quadraticOutEasing>},
    {"quadraticInOut", Run<E::quadraticInOutEasing>},
    {"cubicIn", Run<E::cubicInEasing>},
    {"cubicOut", Run<E::cubicOutEasing>},
    {"cubicInOut", Run<E::cubicInOutEasing>},
    {"quarticIn", Run<E::quarticInEasing>},
    {"quarticOut", Run<E::quarticOutEasing>},
    {"quarticInOut", Run<E::quarticInOutEasing>},
    {"quinticIn", Run<E::quinticInEasing>},
    {"quinticOut", Run<E::quinticOutEasing>},
    {"quinticInOut", Run<E::quinticInOutEasing>},
    {"sinusoidalIn", Run<E::sinusoidalInEasing>},
    {"sinusoidalOut", Run<E::sinusoidalOutEasing>},
    {"sinusoidalInOut", Run<E::sinusoidalInOutEasing>},
    {"exponentialIn", Run<E::exponentialInEasing>},
    {"exponentialOut", Run<E::exponentialOutEasing>},
    {"exponentialInOut", Run<E::exponentialInOutEasing>},
    {"circularIn", Run<E::circularInEasing>},
    {"circularOut", Run<E::circularOutEasing>},
    {"circularInOut", Run<E::circularInOutEasing>},
    {"bounceIn", Run<E::bounceInEasing>},
    {"bounceOut", Run<E::bounceOutEasing>},
    {"bounceInOut", Run<E::bounceInOutEasing>},
    {"elasticIn", Run<E::elasticInEasing>},
    {"elasticOut", Run<E::elasticOutEasing>},
    {"elasticInOut", Run<E::elasticInOutEasing>},
    {"backIn", Run<E::backInEasing>},
    {"backOut", Run<E::backOutEasing>},
    {"backInOut", Run<E::backInOutEasing>},
}};

// Catches a row or enumerator added on one side only; two swapped rows would still pass, so the
// order must be kept by hand.
static_assert(kCurves.size() == static_cast<size_t>(Ease::BackInOut) + 1);

}  // namespace

float Evaluate(Ease ease, float progress) {
    // Callers may pass a time slightly outside the pass; only the input is limited, so an
    // overshooting curve can still return more than 1.
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // Exact ends: tweeny's exponential curves stop short of 0 and 1.
    if (p <= 0.0f) return 0.0f;
    if (p >= 1.0f) return 1.0f;
    return kCurves[static_cast<size_t>(ease)].run(p);
}

// The match is exact and case-sensitive: "cubicIn" is found at index 4 and gives Ease::CubicIn,
// while "CubicIn" gives nullopt.
std::optional<Ease> EaseFromName(std::string_view name) {
    const auto it = std::find_if(kCurves.begin(), kCurves.end(), [name](const Curve& c) { return c.name == name; });
    if (it == kCurves.end()) return std::nullopt;
    return static_cast<Ease>(it - kCurves.begin());
}

}  // namespace rt
