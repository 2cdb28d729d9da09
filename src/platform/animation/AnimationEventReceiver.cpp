/*
 * Delivers event names to the receivers among an object's components, checking each listener again
 * just before every call.
 */
#include "platform/animation/AnimationEventReceiver.hpp"

#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Ref.hpp"


namespace rt {

namespace {
// The receiver pointer cannot tell whether its object still exists, so it is used only after the
// Ref beside it has resolved.
struct Listener {
    Ref<Component> component;
    AnimationEventReceiver* receiver;
};

bool Listening(const Listener& listener) {
    Component* component = listener.component.get();
    if (!component) return false;
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    // A component that is not a Behaviour is not asked for an enabled state; being alive is
    // enough.
    return !behaviour || behaviour->isActiveAndEnabled();
}
}  // namespace

void AnimationEventReceiver::Send(GameObject& target, const std::vector<std::string>& functions) {
    if (functions.empty()) return;
    // A snapshot: receivers may add or remove components while they handle an event.
    std::vector<Listener> listeners;
    for (const auto& component : target.components())
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get()))
            listeners.push_back({Ref<Component>(component.get()), receiver});
    // With events A and B and two receivers, both hear A before either hears B. The target is not
    // touched from here on, as a receiver may destroy it.
    for (const std::string& function : functions)
        for (const Listener& listener : listeners)
            if (Listening(listener)) listener.receiver->OnAnimationEvent(function);
}

}  // namespace rt
