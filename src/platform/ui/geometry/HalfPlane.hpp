#pragma once
// The points p with dot(normal, p) <= offset. A wedge of a radial fill is two of them.
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace rt::ui {

struct HalfPlane {
    glm::vec2 normal{0.0f, 1.0f};
    float offset = 0.0f;

    float Distance(glm::vec2 p) const { return glm::dot(normal, p) - offset; }
};

}  // namespace rt::ui
