#pragma once
// One timed line of a scripted-input file.
#include "platform/input/KeyCode.hpp"
#include "platform/input/PadCodes.hpp"

#include <glm/vec2.hpp>

#include <cstdint>

namespace rt {

struct ScriptEvent {
    enum class Kind {
        KeyPress, KeyRelease, KeyTap,
        PointerDown, PointerUp, PointerMove,
        TouchDown, TouchMove, TouchUp,
        PadConnect, PadDisconnect, PadPress, PadRelease, PadAxisValue,
    };

    double time = 0.0;  // seconds from the start of the run
    Kind kind = Kind::KeyPress;
    KeyCode key = KeyCode::A;
    PadButton button = PadButton::A;
    PadAxis axis = PadAxis::LeftX;
    float value = 0.0f;            // pad axis value
    glm::vec2 position{0.0f};      // pointer and touch, screen pixels from the bottom-left
    std::int64_t touchId = 0;
};

}  // namespace rt
