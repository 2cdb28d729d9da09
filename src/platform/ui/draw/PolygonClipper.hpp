#pragma once
// Cuts convex polygons (with their texture coordinates and colours) by half-planes, so clipping
// and partial fills are exact whatever backend draws the result.
#include "platform/ui/draw/HalfPlane.hpp"
#include "platform/ui/draw/UiVertex.hpp"

#include <span>
#include <vector>

namespace rt::ui {

class PolygonClipper {
public:
    // Keeps the part of `polygon` inside `plane`; vertices on a cut interpolate uv and colour.
    static void Clip(std::vector<UiVertex>& polygon, const HalfPlane& plane);
    static void Clip(std::vector<UiVertex>& polygon, std::span<const HalfPlane> planes);
};

}  // namespace rt::ui
