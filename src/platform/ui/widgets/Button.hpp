#pragma once
// Makes its object's widget pressable. Its look follows its state: the target widget (its own by
// default) takes the default colour at rest, the default colour times pressedTint while held and
// times disabledTint while disabled, and a target sprite swaps to the state's sprite name when
// one is set. A disabled button delivers nothing and lets presses through to what lies below.
// Clicks call the authored handlers, then OnClick of the object's PointerHandler behaviours.
#include "platform/Color.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/ui/UiHandler.hpp"

#include <string>
#include <vector>

namespace rt::ui {

class Widget;

class Button : public Behaviour {
public:
    static void Describe(TypeDescription<Button>& t);

    bool isEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled);
    void SetDefaultColor(const Color& color);
    // The sprite name shown at rest (the game swaps item pictures this way).
    void SetNormalSprite(std::string name);
    bool pressed() const { return presses_ > 0; }
    // Enabled as a behaviour and as a button: only then it catches and delivers presses.
    bool delivers() const { return isEnabled_ && isActiveAndEnabled(); }

    Widget* target() const;
    const std::vector<UiHandler>& onClick() const { return onClick_; }

    // Called by the pointer router: the first press and the last release of any pointer count.
    void PointerDown();
    void PointerUp();

protected:
    void Awake() override;

private:
    enum class State { Normal, Pressed, Disabled };
    State state() const;
    void ShowState();

    bool isEnabled_ = true;
    Color defaultColor_;  // the target's authored colour, taken when the button wakes
    Color pressedTint_{0.75f, 0.75f, 0.75f, 1.0f};
    Color disabledTint_{0.5f, 0.5f, 0.5f, 1.0f};
    std::string normalSprite_;
    std::string pressedSprite_;
    std::string disabledSprite_;
    Ref<Widget> target_;
    std::vector<UiHandler> onClick_;
    int presses_ = 0;
    bool awake_ = false;  // the look is shown once the default colour is known
};

}  // namespace rt::ui
