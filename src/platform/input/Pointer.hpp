#pragma once
// The mouse pointer: position in screen pixels of the window measured from its bottom-left
// corner, y upward (the game's drag and pick code is written for that), buttons 0 (left),
// 1 (right) and 2 (middle), and the wheel. A drag is the movement of a held button: delta() is
// this frame's movement.
#include "platform/input/ButtonStates.hpp"

#include <glm/vec2.hpp>

namespace rt {

class Pointer {
public:
    static constexpr int kButtonCount = 3;

    void BeginFrame();
    void MoveTo(glm::vec2 position);
    void Press(int button);
    void Release(int button);
    void ReleaseAll();
    void Scroll(glm::vec2 amount);

    glm::vec2 position() const { return position_; }
    glm::vec2 delta() const { return position_ - frameStart_; }
    // Wheel turned this frame (notches; y positive away from the user).
    glm::vec2 wheel() const { return wheel_; }
    // Moved, scrolled, or a button went down or up this frame.
    bool Used() const;
    bool Down(int button) const { return buttons_.Down(button); }
    bool Held(int button) const { return buttons_.Held(button); }
    bool Up(int button) const { return buttons_.Up(button); }

private:
    ButtonStates<int, kButtonCount> buttons_;
    glm::vec2 position_{0.0f};
    glm::vec2 frameStart_{0.0f};
    glm::vec2 wheel_{0.0f};
};

}  // namespace rt
