/*
 * Turns each dialog request into a fresh copy of a popup template under one parent, and keeps a
 * reference to the newest copy that was filled.
 */
#include "platform/ui/dialog/UiDialogService.hpp"

#include "platform/content/Instantiate.hpp"
#include "platform/content/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Object.hpp"
#include "platform/ui/dialog/EditorPopup.hpp"

#include <spdlog/spdlog.h>

#include <utility>

namespace rt::ui {

UiDialogService::UiDialogService(GameObject& parent, std::shared_ptr<Prefab> popup)
    : parent_(&parent), popup_(popup ? std::move(popup) : Resources::Load<Prefab>("EditorPopup")) {}

void UiDialogService::Show(DialogRequest request) {
    GameObject* parent = parent_.get();
    if (!popup_ || !parent) {
        spdlog::error("dialog \"{}\" not shown: {}", request.title, popup_ ? "its UI is gone" : "no EditorPopup template");
        return;
    }
    GameObject* copy = Instantiate(*popup_, parent->transform());
    EditorPopup* popup = copy->GetComponent<EditorPopup>();
    if (!popup) {
        spdlog::error("template {} has no EditorPopup", popup_->path());
        // The copy already hangs under the parent, so it must be removed when it can't show the
        // request.
        Destroy(copy);
        return;
    }
    // The request is moved away here, so its title can be logged only before this point.
    popup->Open(std::move(request));
    front_ = popup;
}

}  // namespace rt::ui
