#pragma once
// A controller built on another one that plays other clips in some of its states: each clip of
// the base is replaced by name, so a unit fills the shared numbered slots ("ani_0" ...) with its
// own clips.
#include "platform/animation/AnimatorController.hpp"

#include <memory>
#include <string>
#include <unordered_map>

namespace rt {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    // `base` may itself be an override controller; it must not be null.
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base);

    // Every state whose own clip (under the plain controller) is named `original` plays `clip`
    // instead; a null clip undoes that. False, with a warning, when no state holds such a clip.
    bool SetClip(const std::string& original, std::shared_ptr<const AnimationClip> clip);
    // The replacement set here for `original`, or null.
    std::shared_ptr<const AnimationClip> GetClip(const std::string& original) const;

    const std::shared_ptr<const RuntimeAnimatorController>& base() const { return base_; }
    const AnimatorController& layout() const override { return base_->layout(); }
    std::shared_ptr<const AnimationClip> ClipOf(const AnimatorState& state) const override;

private:
    bool Holds(const std::string& original) const;

    std::shared_ptr<const RuntimeAnimatorController> base_;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace rt
