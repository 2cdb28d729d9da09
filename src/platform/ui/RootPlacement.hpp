#pragma once
// How one UI root reaches the window: its UI units to target pixels (y down) for drawing, screen
// pixels (y up) back to its UI units for pointers, the pixels one unit spans (glyph sizes), and
// the part of the screen it shows in.
#include "platform/render/Rect.hpp"

#include <glm/mat3x3.hpp>

namespace rt::ui {

struct RootPlacement {
    glm::mat3 toTarget{1.0f};
    glm::mat3 fromScreen{1.0f};
    float pixelsPerUnit = 1.0f;
    Rect screenArea;
};

}  // namespace rt::ui
