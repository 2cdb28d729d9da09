#pragma once
// The authored state layout all animators of a kind share (a data asset): layers, each with a
// starting weight and states by name, each state holding a clip. A state authored without a
// clip holds a placeholder clip of its own name, for override controllers to replace.
#include "platform/animation/RuntimeAnimatorController.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

template <class T>
class TypeDescription;

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // null: the placeholder

    static void Describe(TypeDescription<AnimatorState>& t);

    // The clip authored for this state, or its placeholder (length 1, not looping).
    std::shared_ptr<const AnimationClip> motion() const;

private:
    mutable std::shared_ptr<const AnimationClip> placeholder_;
};

struct AnimatorControllerLayer {
    std::string name;
    // Starting weight. The base layer (layer 0) always plays at full weight.
    float weight = 1.0f;
    // The state the layer starts in; empty means its first state.
    std::string defaultState;
    std::vector<AnimatorState> states;

    static void Describe(TypeDescription<AnimatorControllerLayer>& t);

    // Index of the state with that name, or -1.
    int FindState(std::string_view state) const;
    // Index of the starting state, or -1 for a layer without states.
    int defaultStateIndex() const;
};

class AnimatorController : public RuntimeAnimatorController {
public:
    // name, layers
    static void Describe(TypeDescription<AnimatorController>& t);

    std::vector<AnimatorControllerLayer> layers;

    const AnimatorController& layout() const override { return *this; }
    std::shared_ptr<const AnimationClip> ClipOf(const AnimatorState& state) const override { return state.motion(); }
};

}  // namespace rt
