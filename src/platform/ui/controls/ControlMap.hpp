#pragma once
// The table that maps keys, pad buttons and stick directions to named controls ("Jump",
// "MoveLeft", "Pause"...). It is a data asset, so the bindings live in content; the game decides
// which relay each control drives and when.
#include "platform/content/TypeDescription.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/input/PadCodes.hpp"

#include <string>
#include <vector>

namespace rt::ui {

// A stick or trigger held past `threshold` in `direction` (+1 or -1); once held, it lets go only
// below 0.6 of the threshold, so a stick wavering at the threshold does not press again and again.
struct AxisBinding {
    static void Describe(TypeDescription<AxisBinding>& t) {
        t.Field("axis", &AxisBinding::axis).Field("direction", &AxisBinding::direction).Field("threshold", &AxisBinding::threshold);
    }

    PadAxis axis = PadAxis::LeftX;
    float direction = 1.0f;
    float threshold = 0.5f;
};

struct ControlBinding {
    static void Describe(TypeDescription<ControlBinding>& t) {
        t.Field("control", &ControlBinding::control)
            .Field("keys", &ControlBinding::keys)
            .Field("padButtons", &ControlBinding::padButtons)
            .Field("axes", &ControlBinding::axes);
    }

    std::string control;
    std::vector<KeyCode> keys;
    std::vector<PadButton> padButtons;
    std::vector<AxisBinding> axes;
};

struct ControlMap {
    static void Describe(TypeDescription<ControlMap>& t) { t.Field("bindings", &ControlMap::bindings); }

    std::vector<ControlBinding> bindings;
};

}  // namespace rt::ui
