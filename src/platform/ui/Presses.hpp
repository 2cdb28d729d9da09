#pragma once
// What a press of a UI object delivers, whoever presses it (a pointer or the focus): the press
// and release to its PointerHandler behaviours and the click to its button's handlers, then to
// its PointerHandlers. An inactive object or a disabled button delivers nothing.
namespace rt {
class GameObject;
}

namespace rt::ui {

class Presses {
public:
    static void Press(GameObject& go, bool pressed);
    static void Click(GameObject& go);
};

}  // namespace rt::ui
