/*
 * Swaps clips by name on top of another controller while sharing its layout. A replacement set
 * here is tried first and the base is asked otherwise, so in a stack of overrides the outermost
 * one wins.
 */
#include "platform/animation/AnimatorOverrideController.hpp"

#include <spdlog/spdlog.h>

#include <stdexcept>

namespace rt {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base)
    : base_(std::move(base)) {
    // layout and ClipOf follow the base without checking it, so null is refused here.
    if (!base_) throw std::invalid_argument("an override controller needs a controller to build on");
}

// Clearing a name the layout does not hold fails too, while clearing one that has no replacement
// succeeds.
bool AnimatorOverrideController::SetClip(const std::string& original, std::shared_ptr<const AnimationClip> clip) {
    if (!Holds(original)) {
        spdlog::warn("override controller '{}': controller '{}' has no clip '{}'", name(), layout().name(), original);
        return false;
    }
    if (clip)
        clips_[original] = std::move(clip);
    else
        clips_.erase(original);
    return true;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::GetClip(const std::string& original) const {
    auto it = clips_.find(original);
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::ClipOf(const AnimatorState& state) const {
    // The key is the name of the plain controller's clip, even if the base already replaces it:
    // where the base plays "b" for "a", a replacement here is still set for "a".
    auto it = clips_.find(state.motion()->name);
    return it == clips_.end() ? base_->ClipOf(state) : it->second;
}

bool AnimatorOverrideController::Holds(const std::string& original) const {
    for (const AnimatorControllerLayer& layer : layout().layers)
        for (const AnimatorState& state : layer.states)
            if (state.motion()->name == original) return true;
    return false;
}

}  // namespace rt
