/*
 * Fills an authored dialog from a DialogRequest and reports which button was chosen. Open stores
 * the request, writes the texts, shows the buttons that have a caption, then spaces them and sets
 * the focus. A press arrives in btn_Choice with the button's index, which closes the popup and
 * runs that button's callback. The index ties it together: slot i of buttons, entry i of the
 * request and the value of a DialogChoice mean the same button.
 */
#include "platform/ui/dialog/EditorPopup.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Object.hpp"
#include "platform/ui/UiMethods.hpp"
#include "platform/ui/focus/FocusScope.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <utility>

namespace rt::ui {

void EditorPopup::Describe(TypeDescription<EditorPopup>& t) {
    t.Field("title", &EditorPopup::title)
        .Field("content", &EditorPopup::content)
        .Field("buttons", &EditorPopup::buttons)
        .Field("buttonSpacing", &EditorPopup::buttonSpacing);
}

void EditorPopup::RegisterMethods() { UiMethods::Add<EditorPopup>("EditorPopup", "btn_Choice", &EditorPopup::btn_Choice); }

void EditorPopup::Open(DialogRequest request) {
    request_ = std::move(request);
    if (Label* l = title.get()) l->text = request_.title;
    if (Label* l = content.get()) l->text = request_.text;
    // Stops at the shorter list; slots beyond the request keep the state they were authored with.
    for (std::size_t i = 0; i < buttons.size() && i < request_.buttons.size(); ++i) {
        Button* button = buttons[i].get();
        if (!button) continue;
        const DialogButton& b = request_.buttons[i];
        button->gameObject()->SetActive(!b.text.empty());
        if (Label* caption = button->gameObject()->GetComponentInChildren<Label>(true)) caption->text = b.text;
    }
    // Comes after the loop because the row is made of the buttons left active there.
    LayOutButtons();
    TakeFocus();
}

void EditorPopup::TakeFocus() {
    FocusScope* scope = GetComponent<FocusScope>();
    if (!scope) return;
    // Gives null for a choice that has no slot or is not offered, so the scope is never pointed at
    // a button the request leaves out.
    const auto offered = [this](DialogChoice choice) -> GameObject* {
        const auto i = static_cast<std::size_t>(choice);
        Button* button = i < buttons.size() && request_.Offers(choice) ? buttons[i].get() : nullptr;
        return button ? button->gameObject() : nullptr;
    };
    scope->first = offered(request_.focused);
    scope->back = offered(DialogChoice::Negative);
}

void EditorPopup::LayOutButtons() {
    std::vector<Button*> offered;
    for (auto& ref : buttons)
        if (Button* b = ref.get(); b && b->gameObject()->activeSelf()) offered.push_back(b);
    // Also guards the size() - 1 below, which would wrap round to a huge number for an empty row.
    if (offered.empty()) return;
    // Every button keeps its own width; the row is centred on x = 0 at the buttons' height.
    float rowWidth = buttonSpacing * static_cast<float>(offered.size() - 1);
    for (Button* b : offered) rowWidth += static_cast<float>(b->target()->width);
    // Two buttons 200 wide with a spacing of 20 make a row of 420: x starts at -210 and the
    // centres land at -110 and 110.
    float x = -rowWidth / 2.0f;
    for (Button* b : offered) {
        const float w = static_cast<float>(b->target()->width);
        glm::vec3 p = b->transform()->localPosition();
        p.x = x + w / 2.0f;
        b->transform()->SetLocalPosition(p);
        x += w + static_cast<float>(buttonSpacing);
    }
}

void EditorPopup::btn_Choice(int choice) {
    // The negative check comes first, as the cast would turn -1 into a huge index.
    if (choice < 0 || static_cast<std::size_t>(choice) >= request_.buttons.size()) {
        spdlog::warn("EditorPopup: no dialog button {}", choice);
        return;
    }
    // Closed before the callback runs, so the callback may open the next dialog.
    auto callback = std::move(request_.buttons[static_cast<std::size_t>(choice)].callback);
    // Hidden at once: it ends this frame, and its other buttons take no more presses.
    gameObject()->SetActive(false);
    Destroy(gameObject());
    // The callback was moved into a local, so running it does not depend on request_; a button
    // without one just closes the popup.
    if (callback) callback();
}

}  // namespace rt::ui
