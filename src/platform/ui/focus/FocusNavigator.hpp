#pragma once
// Drives the front focus scope by keys and the gamepad, through the menu controls of the control
// table: MenuUp, MenuDown, MenuLeft, MenuRight move the focus (one step a push; held, again after
// a delay and then at a steady rate), MenuAccept presses the focused button as a click does
// (down, then the click on release), MenuBack clicks the scope's back button. Without a shown
// scope the controls do nothing, so the stage's play keys never press a button. The highlight
// shows once keys or the pad are used and hides when the mouse or a finger is.
#include "platform/render/Rect.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec2.hpp>

namespace rt {
class Input;
}

namespace rt::ui {

class Button;
class Controls;
class FocusScope;

class FocusNavigator {
public:
    static constexpr float kRepeatDelay = 0.4f;      // real seconds a direction is held before it repeats
    static constexpr float kRepeatInterval = 0.15f;  // real seconds between repeats
    static constexpr float kHighlightMargin = 6.0f;  // UI units the highlight stands out of its button

    void Process(Input& input, const Controls* controls, float realSeconds);
    // The front scope's focused button, handed on first if it has been hidden or disabled.
    Button* Focused();
    // The focused button while the highlight shows, else null.
    Button* Highlighted();
    bool highlightShown() const { return shown_; }
    // A menu control acted on a scope this frame.
    bool tookInput() const { return tookInput_; }

private:
    // Follows the front scope and mends a focus that can no longer be held.
    void Follow();
    void Navigate(const Controls& controls, float realSeconds);
    void Step(int direction);
    void Accept(const Controls& controls);
    void Back(const Controls& controls);
    void Focus(Button* button);
    // Lets go of a press begun by accept; the click comes only from a release on the same button.
    void EndAccept(bool click);
    // The button's rectangle in the scope's units, and its centre.
    Rect Area(const Button& button) const;
    glm::vec2 At(const Button& button) const;

    Ref<FocusScope> scope_;
    Ref<Button> focused_;
    glm::vec2 lastAt_{0.0f};  // where the focus was, in the scope's units
    Ref<Button> accepting_;
    int heldDirection_ = -1;
    float repeatIn_ = 0.0f;
    bool shown_ = false;
    bool tookInput_ = false;
};

}  // namespace rt::ui
