/*
 * Blends two poses field by field, either the whole body (Lerp) or the arms and spine alone
 * (Overlay). Weights are clamped to 0..1, so neither goes past its inputs.
 */
#include "platform/render/Pose.hpp"

#include <algorithm>

namespace rt {

namespace {
// A plain straight-line blend, for angles too: it doesn't look for the shorter way round a full
// turn.
float Mix(float a, float b, float t) { return a + (b - a) * t; }

void MixPair(std::array<float, 2>& out, const std::array<float, 2>& a, const std::array<float, 2>& b, float t) {
    out[0] = Mix(a[0], b[0], t);
    out[1] = Mix(a[1], b[1], t);
}
}  // namespace

Pose Pose::Lerp(const Pose& a, const Pose& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The copy settles the fields that can't be blended, such as the prop, face and ground flags;
    // at exactly 0.5 they come from b.
    Pose p = t < 0.5f ? a : b;
    p.bodyX = Mix(a.bodyX, b.bodyX, t);
    p.bodyY = Mix(a.bodyY, b.bodyY, t);
    p.bodyTilt = Mix(a.bodyTilt, b.bodyTilt, t);
    p.hover = Mix(a.hover, b.hover, t);
    p.spine = Mix(a.spine, b.spine, t);
    p.neck = Mix(a.neck, b.neck, t);
    MixPair(p.hip, a.hip, b.hip, t);
    MixPair(p.knee, a.knee, b.knee, t);
    MixPair(p.shoulder, a.shoulder, b.shoulder, t);
    MixPair(p.elbow, a.elbow, b.elbow, t);
    p.flash = Mix(a.flash, b.flash, t);
    p.hurtGlow = Mix(a.hurtGlow, b.hurtGlow, t);
    p.swingTrail = Mix(a.swingTrail, b.swingTrail, t);
    return p;
}

Pose Pose::Overlay(const Pose& base, const Pose& upper, float weight) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    Pose p = base;
    p.spine = Mix(base.spine, upper.spine, weight);
    MixPair(p.shoulder, base.shoulder, upper.shoulder, weight);
    MixPair(p.elbow, base.elbow, upper.elbow, weight);
    // The prop changes hands at half weight, and its flash and trail go with it unblended, so they
    // never show beside the other pose's prop.
    if (weight >= 0.5f) {
        p.prop = upper.prop;
        p.flash = upper.flash;
        p.swingTrail = upper.swingTrail;
    }
    return p;
}

}  // namespace rt
