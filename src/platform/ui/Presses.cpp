/*
 * Decides who hears a press, release or click and calls them. Receivers is worked out anew for
 * each delivery, so a change of state between press and release counts.
 */
#include "platform/ui/Presses.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/UiHandler.hpp"
#include "platform/ui/widgets/Button.hpp"

#include <vector>

namespace rt::ui {

namespace {

// The pressable parts of an object, in component order; a disabled button silences them all.
std::vector<PointerHandler*> Receivers(GameObject& go) {
    std::vector<PointerHandler*> out;
    if (!go.activeInHierarchy()) return out;
    if (const Button* button = go.GetComponent<Button>(); button && !button->delivers()) return out;
    for (PointerHandler* h : go.GetComponents<PointerHandler>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(h);
        // A handler that is not a Behaviour has no enabled state to check and is kept.
        if (!behaviour || behaviour->isActiveAndEnabled()) out.push_back(h);
    }
    return out;
}

}  // namespace

void Presses::Press(GameObject& go, bool pressed) {
    for (PointerHandler* h : Receivers(go)) h->OnPress(pressed);
}

void Presses::Click(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    if (const Button* button = go.GetComponent<Button>()) {
        if (!button->delivers()) return;
        const std::vector<UiHandler> handlers = button->onClick();  // a handler may change the list
        UiHandler::InvokeAll(handlers, &go);
    }
    // Asked after the button's handlers have run: if one of them deactivated the object or
    // disabled the button, no OnClick follows.
    for (PointerHandler* h : Receivers(go)) h->OnClick();
}

}  // namespace rt::ui
