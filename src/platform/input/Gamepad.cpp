/*
 * Stores axis values as they are fed, clamped but unfiltered, and applies the dead zone only on
 * reading, so Used() and game code judge a stick by the same filtered value.
 */
#include "platform/input/Gamepad.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

void Gamepad::BeginFrame() {
    buttons_.BeginFrame();
    connectedThisFrame_ = false;
    disconnectedThisFrame_ = false;
}

void Gamepad::SetConnected(bool connected) {
    if (connected == connected_) return;
    connected_ = connected;
    if (connected) {
        connectedThisFrame_ = true;
        return;
    }
    disconnectedThisFrame_ = true;
    buttons_.ReleaseAll();
    axes_.fill(0.0f);
}

void Gamepad::SetAxis(PadAxis axis, float raw) {
    axes_[static_cast<std::size_t>(axis)] = std::clamp(raw, -1.0f, 1.0f);
}

bool Gamepad::Used() const {
    for (std::size_t i = 0; i < axes_.size(); ++i)
        if (Axis(static_cast<PadAxis>(i)) != 0.0f) return true;
    return buttons_.AnyChanged();
}

float Gamepad::Axis(PadAxis axis) const {
    const float raw = axes_[static_cast<std::size_t>(axis)];
    const float size = std::abs(raw);
    if (size <= kDeadZone) return 0.0f;
    // With the dead zone at 0.2, a raw -0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and copysign makes it
    // -0.5.
    return std::copysign((size - kDeadZone) / (1.0f - kDeadZone), raw);
}

}  // namespace rt
