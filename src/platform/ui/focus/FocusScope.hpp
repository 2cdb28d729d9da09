#pragma once
// A screen or window that keys and the gamepad can drive: the enabled buttons under its object
// take the focus in turn. The newest scope opened (and still shown) holds the focus; the one
// before it takes over again when it closes, on the button it had. `first` is focused when the scope opens, `back` is
// pressed by the back control, and a non-empty `order` replaces the spatial rule: up and left go
// to the previous entry, down and right to the next.
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <cstdint>
#include <vector>

namespace rt {
class GameObject;
}

namespace rt::ui {

class Button;

class FocusScope : public Behaviour {
public:
    static void Describe(TypeDescription<FocusScope>& t);

    Ref<GameObject> first;
    Ref<GameObject> back;
    std::vector<Ref<GameObject>> order;

    // The buttons that may hold the focus now: shown and enabled, in `order` when one is given.
    std::vector<Button*> Focusables() const;
    // Where the focus goes on coming to the front: the button it had when a newer scope covered
    // it, else the one `first` names, else the first focusable one; null when none may hold it.
    Button* Opening() const;
    void Remember(Button* button) { remembered_ = button; }
    Button* Back() const;
    // When the scope was last shown, in showings counted since start.
    std::uint64_t openedAt() const { return openedAt_; }
    bool ordered() const { return !order.empty(); }

protected:
    void OnEnable() override;

private:
    std::uint64_t openedAt_ = 0;
    Ref<Button> remembered_;
};

}  // namespace rt::ui
