/*
 * Keeps keys sorted and unique by time as they are added; evaluation relies on both to find a
 * segment by binary search and blend its two ends.
 */
#include "platform/animation/AnimationCurve.hpp"

#include <algorithm>

namespace rt {

namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// One segment between two keys, s running 0..1 over it.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    // Neighbouring keys never share a time, so the span is not zero. Tangents are slopes over time
    // and are scaled by the span to match s. Between flat keys (0, 0) and (2, 10), time 1 gives s
    // = 0.5 and the value 5.
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, Earlier);
    if (at != keys_.end() && at->time == key.time)
        *at = key;
    else
        keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`; the one before it starts the segment.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time}, Earlier);
    return Hermite(*(next - 1), *next, time);
}

}  // namespace rt
