#pragma once
// What an animator plays from: the layers and states of a controller, and the clip each state
// holds. A plain controller holds its own clips; an override controller swaps some of them.
#include "platform/animation/AnimationClip.hpp"

#include <memory>
#include <string>

namespace rt {

class AnimatorController;
struct AnimatorState;

class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The controller whose layers and states these are.
    virtual const AnimatorController& layout() const = 0;
    // The clip `state` (a state of layout()) plays under this controller; never null.
    virtual std::shared_ptr<const AnimationClip> ClipOf(const AnimatorState& state) const = 0;

protected:
    std::string name_;
};

}  // namespace rt
