#pragma once
// Runs a function when the button on its object is clicked (buttons the program builds itself,
// with no authored handler to bind).
#include "platform/scene/Behaviour.hpp"
#include "platform/ui/PointerHandler.hpp"

#include <functional>
#include <utility>

namespace rt::ui {

class ClickAction : public Behaviour, public PointerHandler {
public:
    explicit ClickAction(std::function<void()> action) : action_(std::move(action)) {}
    void OnClick() override {
        if (action_) action_();
    }

private:
    std::function<void()> action_;
};

}  // namespace rt::ui
