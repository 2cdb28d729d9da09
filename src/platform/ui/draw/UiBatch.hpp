#pragma once
// Triangles that share one texture (or none), in drawing order.
#include "platform/ui/draw/UiTexture.hpp"
#include "platform/ui/draw/UiVertex.hpp"

#include <cstdint>
#include <vector>

namespace rt::ui {

struct UiBatch {
    const UiTexture* texture = nullptr;
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

}  // namespace rt::ui
