#pragma once
// One corner of a UI triangle: window pixels, texture coordinates (0..1 across the texture) and a
// straight-alpha colour that tints the texel (or is the colour itself without a texture).
#include "platform/Color.hpp"

#include <glm/vec2.hpp>

namespace rt::ui {

struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color;
};

}  // namespace rt::ui
