/*
 * Describes the authored layout to content and answers lookups in it. Animators turn state names
 * into indices through FindState and defaultStateIndex, and the clip for a state comes from
 * motion.
 */
#include "platform/animation/AnimatorController.hpp"

#include "platform/content/TypeDescription.hpp"

namespace rt {

void AnimatorState::Describe(TypeDescription<AnimatorState>& t) {
    t.Field("name", &AnimatorState::name).Field("clip", &AnimatorState::clip);
}

std::shared_ptr<const AnimationClip> AnimatorState::motion() const {
    if (clip) return clip;
    // Built on first use and then kept, so repeated calls return the same clip. A state renamed
    // since gets a new one, because override controllers find clips by this name.
    if (!placeholder_ || placeholder_->name != name) {
        auto placeholder = std::make_shared<AnimationClip>();
        placeholder->name = name;
        placeholder->length = 1.0f;
        placeholder_ = std::move(placeholder);
    }
    return placeholder_;
}

void AnimatorControllerLayer::Describe(TypeDescription<AnimatorControllerLayer>& t) {
    t.Field("name", &AnimatorControllerLayer::name)
        .Field("weight", &AnimatorControllerLayer::weight)
        .Field("defaultState", &AnimatorControllerLayer::defaultState)
        .Field("states", &AnimatorControllerLayer::states);
}

// When names repeat, the first state wins and later ones cannot be reached by name.
int AnimatorControllerLayer::FindState(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorControllerLayer::defaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    // A name that matches no state also gives -1, which Animator::Rewind logs.
    return FindState(defaultState);
}

void AnimatorController::Describe(TypeDescription<AnimatorController>& t) {
    t.Field("name", &AnimatorController::name_).Field("layers", &AnimatorController::layers);
}

}  // namespace rt
