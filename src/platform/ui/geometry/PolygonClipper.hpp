#pragma once
// Cuts polygons by half-planes (Sutherland-Hodgman): exact for convex polygons, and for any
// polygon whose part inside stays in one piece.
#include "platform/ui/geometry/HalfPlane.hpp"

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace rt::ui {

class PolygonClipper {
public:
    // Keeps the part of `polygon` inside every plane; fewer than three points left means nothing.
    static std::vector<glm::vec2> Clip(std::vector<glm::vec2> polygon, std::span<const HalfPlane> planes);
};

}  // namespace rt::ui
