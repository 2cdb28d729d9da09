#pragma once
// Message dialogs on the UI: each request becomes a copy of the "EditorPopup" template under the
// given UI object (a root or a screen), in front of what is already there.
#include "platform/content/Prefab.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/services/DialogService.hpp"

#include <memory>

namespace rt {
class GameObject;
}

namespace rt::ui {

class EditorPopup;

class UiDialogService final : public DialogService {
public:
    // Without a template the game's "EditorPopup" is loaded.
    explicit UiDialogService(GameObject& parent, std::shared_ptr<Prefab> popup = nullptr);

    void Show(DialogRequest request) override;

    // The dialog shown last, or null once it has closed.
    EditorPopup* Front() const { return front_.get(); }

private:
    Ref<GameObject> parent_;
    std::shared_ptr<Prefab> popup_;
    Ref<EditorPopup> front_;
};

}  // namespace rt::ui
