#pragma once
// The desktop message dialog, the behaviour on the root of the "EditorPopup" template: it shows a
// request's title, text and offered buttons (laid out centred in a row), and a press on one
// closes the dialog and then runs that button's callback once. The buttons are named
// "btn_Choice@<n>" (n = DialogChoice) and bound to EditorPopup.btn_Choice. With a FocusScope on
// the root, keys and the pad start on the request's focused button and back presses the negative.
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/services/DialogRequest.hpp"

#include <vector>

namespace rt::ui {

class Button;
class Label;

class EditorPopup : public Behaviour {
public:
    static void Describe(TypeDescription<EditorPopup>& t);
    // The handler the template's buttons call.
    static void RegisterMethods();

    Ref<Label> title;
    Ref<Label> content;
    std::vector<Ref<Button>> buttons;  // indexed by DialogChoice
    int buttonSpacing = 40;            // UI units between offered buttons

    // Fills the dialog: texts, the offered buttons and their row.
    void Open(DialogRequest request);
    void btn_Choice(int choice);

private:
    void LayOutButtons();
    void TakeFocus();

    DialogRequest request_;
};

}  // namespace rt::ui
