#pragma once
// One corner of a triangle in target pixels. The layout matches SDL_Vertex so a draw list goes
// to SDL_RenderGeometry as it is.
#include "platform/render/Rgba8.hpp"

#include <glm/vec2.hpp>

namespace rt {

struct Vertex {
    glm::vec2 position{0.0f};
    Rgba8 color;
    glm::vec2 uv{0.0f};
};

static_assert(sizeof(Vertex) == 20, "Vertex must match SDL_Vertex");

}  // namespace rt
