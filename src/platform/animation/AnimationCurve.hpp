#pragma once
// A value over time from keys joined by cubic Hermite segments: each key has a value and the
// slopes arriving at it (in) and leaving it (out). Before the first key the curve holds the first
// value, after the last key the last value; a curve without keys is 0 everywhere.
#include <vector>

namespace rt {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // A key at a time already held replaces it.
    void AddKey(const Keyframe& key);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace rt
