#pragma once
// The gamepad as one device: every connected controller feeds it (a single-player game does
// not care which pad the player picked up). Axes read with a dead zone, rescaled so that
// values start from 0 at its edge and still reach 1 at full tilt.
#include "platform/input/ButtonStates.hpp"
#include "platform/input/PadCodes.hpp"

#include <array>

namespace rt {

class Gamepad {
public:
    static constexpr float kDeadZone = 0.2f;

    void BeginFrame();
    // Disconnecting releases every button and centres every axis.
    void SetConnected(bool connected);
    void Press(PadButton button) { buttons_.Press(button); }
    void Release(PadButton button) { buttons_.Release(button); }
    // raw: -1..1 for sticks (y upward), 0..1 for triggers; clamped.
    void SetAxis(PadAxis axis, float raw);

    bool connected() const { return connected_; }
    bool connectedThisFrame() const { return connectedThisFrame_; }
    bool disconnectedThisFrame() const { return disconnectedThisFrame_; }
    // A button went down or up this frame, or a stick or trigger is off its rest.
    bool Used() const;
    bool Down(PadButton button) const { return buttons_.Down(button); }
    bool Held(PadButton button) const { return buttons_.Held(button); }
    bool Up(PadButton button) const { return buttons_.Up(button); }
    float Axis(PadAxis axis) const;

private:
    ButtonStates<PadButton, kPadButtonCount> buttons_;
    std::array<float, kPadAxisCount> axes_{};
    bool connected_ = false;
    bool connectedThisFrame_ = false;
    bool disconnectedThisFrame_ = false;
};

}  // namespace rt
