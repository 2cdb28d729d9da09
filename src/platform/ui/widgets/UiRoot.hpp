#pragma once
// The top of a UI tree. Its local space is the virtual screen in UI units: origin at the centre,
// x to the right, y upward, 1280 x 720. Several roots (the HUD, a screen, the result windows)
// draw in `order`, lowest first; a root's widgets without a panel draw as one group of depth 0.
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Behaviour.hpp"

namespace rt::ui {

class UiRoot : public Behaviour {
public:
    static void Describe(TypeDescription<UiRoot>& t) { t.Field("order", &UiRoot::order); }

    int order = 0;
};

}  // namespace rt::ui
