#pragma once
// What an animator reports about a layer: the state it plays and, for drawing, the poses to blend.
#include "platform/animation/AnimationClip.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rt {

struct AnimatorStateInfo {
    std::string name;                            // the state's
    std::shared_ptr<const AnimationClip> clip;  // the clip it plays (never null)
    float normalizedTime = 0.0f;                 // position in the clip's pass, 0..1
    float length = 0.0f;                         // seconds per pass
    bool loop = false;
    // While the layer fades into this state: how far the fade has come, 0..1.
    std::optional<float> transitionProgress;

    const std::string& clipName() const { return clip->name; }
};

// One clip at one moment, and how much of it shows.
struct AnimatorPose {
    std::shared_ptr<const AnimationClip> clip;
    float normalizedTime = 0.0f;
    float weight = 1.0f;
};

struct AnimatorLayerPose {
    float layerWeight = 1.0f;
    AnimatorPose current;                 // the state playing or faded into
    std::optional<AnimatorPose> fading;  // the state fading out, during a cross-fade
};

}  // namespace rt
