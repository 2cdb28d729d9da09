/*
 * Movement is not added up: BeginFrame() saves the position and delta() subtracts it from the
 * latest one. Wheel amounts do add up until the next BeginFrame().
 */
#include "platform/input/Pointer.hpp"

namespace rt {

void Pointer::BeginFrame() {
    buttons_.BeginFrame();
    frameStart_ = position_;
    wheel_ = glm::vec2(0.0f);
}

void Pointer::MoveTo(glm::vec2 position) { position_ = position; }

void Pointer::Press(int button) {
    // Numbers from kButtonCount up are dropped by ButtonStates.
    if (button >= 0) buttons_.Press(button);
}

void Pointer::Release(int button) {
    if (button >= 0) buttons_.Release(button);
}

void Pointer::ReleaseAll() { buttons_.ReleaseAll(); }

void Pointer::Scroll(glm::vec2 amount) { wheel_ += amount; }

bool Pointer::Used() const { return buttons_.AnyChanged() || delta() != glm::vec2(0.0f) || wheel_ != glm::vec2(0.0f); }

}  // namespace rt
