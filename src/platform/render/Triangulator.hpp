#pragma once
// Cuts a simple polygon (convex or not, either winding) into triangles by ear clipping.
#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace rt {

class Triangulator {
public:
    // Twice the signed area: positive when the points run counter-clockwise in a y-up frame.
    static float SignedArea2(std::span<const glm::vec2> points);
    static bool IsConvex(std::span<const glm::vec2> points);
    // Index triples into `points`. A polygon that crosses itself still yields triangles, though
    // not necessarily a sensible cover.
    static std::vector<std::uint32_t> Triangulate(std::span<const glm::vec2> points);
};

}  // namespace rt
