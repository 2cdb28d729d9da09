/*
 * Derives a button's look from two inputs, the enabled flag and the count of held presses. Each
 * setter and pointer call changes its input and then calls ShowState, which recomputes colour and
 * sprite from the stored defaults. Nothing is shown before Awake has read those defaults from the
 * target.
 */
#include "platform/ui/widgets/Button.hpp"

#include "platform/ui/widgets/Sprite.hpp"
#include "platform/ui/widgets/Widget.hpp"

namespace rt::ui {

namespace {
Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void Button::Describe(TypeDescription<Button>& t) {
    t.Field("isEnabled", &Button::isEnabled_)
        .Field("pressedTint", &Button::pressedTint_)
        .Field("disabledTint", &Button::disabledTint_)
        .Field("normalSprite", &Button::normalSprite_)
        .Field("pressedSprite", &Button::pressedSprite_)
        .Field("disabledSprite", &Button::disabledSprite_)
        .Field("target", &Button::target_)
        .Field("onClick", &Button::onClick_);
}

Widget* Button::target() const {
    if (Widget* w = target_.get()) return w;
    return GetComponent<Widget>();
}

void Button::Awake() {
    awake_ = true;
    Widget* w = target();
    if (!w) return;
    defaultColor_ = w->color;
    // Remembers the target's own sprite name, so that ShowState can return to it after a pressed
    // or disabled swap.
    if (auto* sprite = dynamic_cast<Sprite*>(w); sprite && normalSprite_.empty()) normalSprite_ = sprite->spriteName;
    ShowState();
}

// Disabled wins over held. The count is kept meanwhile, so a button enabled again while still held
// shows as pressed.
Button::State Button::state() const {
    if (!isEnabled_) return State::Disabled;
    return presses_ > 0 ? State::Pressed : State::Normal;
}

void Button::ShowState() {
    Widget* w = target();
    if (!w || !awake_) return;
    const State s = state();
    // Tints start from defaultColor_, not from the widget's current colour; otherwise repeated
    // presses would darken it further each time.
    w->color = s == State::Pressed    ? Times(defaultColor_, pressedTint_)
               : s == State::Disabled ? Times(defaultColor_, disabledTint_)
                                      : defaultColor_;
    auto* sprite = dynamic_cast<Sprite*>(w);
    if (!sprite) return;
    // A state without its own sprite falls back to the normal one.
    const std::string& name = s == State::Pressed && !pressedSprite_.empty()    ? pressedSprite_
                              : s == State::Disabled && !disabledSprite_.empty() ? disabledSprite_
                                                                                 : normalSprite_;
    if (!name.empty()) sprite->spriteName = name;
}

void Button::SetIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    ShowState();
}

void Button::SetDefaultColor(const Color& color) {
    defaultColor_ = color;
    ShowState();
}

void Button::SetNormalSprite(std::string name) {
    normalSprite_ = std::move(name);
    ShowState();
}

void Button::PointerDown() {
    ++presses_;
    ShowState();
}

void Button::PointerUp() {
    // With two pointers down the first release leaves 1, so the button stays pressed. The check
    // keeps an unmatched release from driving the count below zero.
    if (presses_ > 0) --presses_;
    ShowState();
}

}  // namespace rt::ui
