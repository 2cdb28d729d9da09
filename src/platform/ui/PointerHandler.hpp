#pragma once
// Behaviours on a pressed object that want the presses implement this (the on-screen control
// buttons do). Presses and releases come in pairs; a click follows a release over the same
// object that did not turn into a scroll-view drag.
namespace rt::ui {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
};

}  // namespace rt::ui
