/*
 * Answers which buttons of a scope may take the focus, which one gets it when the scope comes to
 * the front, and which one the back control presses. Answers are worked out afresh per call, so
 * buttons that stop delivering drop out.
 */
#include "platform/ui/focus/FocusScope.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/ui/widgets/Button.hpp"

#include <algorithm>

namespace rt::ui {

namespace {

// Shared by all scopes and raised before use, so the first showing is 1 and 0 means never shown.
std::uint64_t showings = 0;

Button* FocusableOn(GameObject* go) {
    Button* button = go ? go->GetComponent<Button>() : nullptr;
    return button && button->delivers() ? button : nullptr;
}

}  // namespace

void FocusScope::Describe(TypeDescription<FocusScope>& t) {
    t.Field("first", &FocusScope::first).Field("back", &FocusScope::back).Field("order", &FocusScope::order);
}

void FocusScope::OnEnable() {
    openedAt_ = ++showings;
    remembered_ = nullptr;
}

std::vector<Button*> FocusScope::Focusables() const {
    std::vector<Button*> out;
    if (ordered()) {
        for (const Ref<GameObject>& entry : order)
            if (Button* button = FocusableOn(entry.get())) out.push_back(button);
        return out;
    }
    // A window inside (a dialog under the screen) keeps its own buttons.
    for (Button* button : gameObject()->GetComponentsInChildren<Button>())
        if (button->delivers() && button->GetComponentInParent<FocusScope>() == this) out.push_back(button);
    return out;
}

Button* FocusScope::Opening() const {
    const std::vector<Button*> all = Focusables();
    // A remembered button counts only while it is still focusable; otherwise the choice falls
    // through to `first`, then to the front of the list.
    if (Button* kept = remembered_.get(); kept && std::find(all.begin(), all.end(), kept) != all.end()) return kept;
    if (Button* button = FocusableOn(first.get())) return button;
    return all.empty() ? nullptr : all.front();
}

Button* FocusScope::Back() const { return FocusableOn(back.get()); }

}  // namespace rt::ui
