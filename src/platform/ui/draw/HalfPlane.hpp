#pragma once
// The points p with dot(normal, p) <= offset. Convex regions are lists of them (a clip rectangle,
// a wedge of a radial fill).
#include "platform/ui/Rect.hpp"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <vector>

namespace rt::ui {

struct HalfPlane {
    glm::vec2 normal{0.0f, 1.0f};
    float offset = 0.0f;

    float Distance(glm::vec2 p) const { return glm::dot(normal, p) - offset; }

    // The side of the line through a and b that lies to its left (counter-clockwise turn).
    static HalfPlane LeftOf(glm::vec2 a, glm::vec2 b) {
        const glm::vec2 d = b - a;
        const glm::vec2 n{d.y, -d.x};
        return {n, glm::dot(n, a)};
    }
    static std::array<HalfPlane, 4> Inside(const Rect& r) {
        return {HalfPlane{{-1.0f, 0.0f}, -r.xMin}, HalfPlane{{1.0f, 0.0f}, r.xMax}, HalfPlane{{0.0f, -1.0f}, -r.yMin},
                HalfPlane{{0.0f, 1.0f}, r.yMax}};
    }
};

using ConvexRegion = std::vector<HalfPlane>;

}  // namespace rt::ui
