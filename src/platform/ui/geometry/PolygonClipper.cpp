/*
 * Clips a polygon against one half-plane after another, feeding each result into the next and
 * stopping once fewer than three points remain.
 */
#include "platform/ui/geometry/PolygonClipper.hpp"

#include <glm/common.hpp>

namespace rt::ui {

namespace {

std::vector<glm::vec2> ClipOne(const std::vector<glm::vec2>& polygon, const HalfPlane& plane) {
    std::vector<glm::vec2> out;
    out.reserve(polygon.size() + 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        const float da = plane.Distance(a);
        const float db = plane.Distance(b);
        if (da <= 0.0f) out.push_back(a);
        // The signs must differ strictly, so a corner lying on the plane is added once, by the
        // line above. With da = -1 and db = 3 the cut falls a quarter of the way from a to b.
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) out.push_back(glm::mix(a, b, da / (da - db)));
    }
    return out;
}

}  // namespace

std::vector<glm::vec2> PolygonClipper::Clip(std::vector<glm::vec2> polygon, std::span<const HalfPlane> planes) {
    for (const HalfPlane& plane : planes) {
        if (polygon.size() < 3) break;
        polygon = ClipOne(polygon, plane);
    }
    if (polygon.size() < 3) polygon.clear();
    return polygon;
}

}  // namespace rt::ui
