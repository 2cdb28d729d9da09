/*
 * Cuts a convex polygon in place by one half-plane after another, walking its edges in order so
 * that the corners keep their turn.
 */
#include "platform/ui/draw/PolygonClipper.hpp"

#include <glm/common.hpp>

namespace rt::ui {

namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return {glm::mix(a.r, b.r, t), glm::mix(a.g, b.g, t), glm::mix(a.b, b.b, t), glm::mix(a.a, b.a, t)};
}

UiVertex Cut(const UiVertex& a, const UiVertex& b, float da, float db) {
    // The distances have opposite signs, so the divisor is never zero; -1 and 3 give t = 0.25.
    const float t = da / (da - db);
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Mix(a.color, b.color, t)};
}

}  // namespace

void PolygonClipper::Clip(std::vector<UiVertex>& polygon, const HalfPlane& plane) {
    if (polygon.empty()) return;
    std::vector<UiVertex> out;
    // One straight cut adds at most one corner to a convex polygon.
    out.reserve(polygon.size() + 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex& a = polygon[i];
        const UiVertex& b = polygon[(i + 1) % polygon.size()];
        const float da = plane.Distance(a.position);
        const float db = plane.Distance(b.position);
        if (da <= 0.0f) out.push_back(a);
        // A corner exactly on the plane was kept above, so its edges add no duplicate here.
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) out.push_back(Cut(a, b, da, db));
    }
    // Fewer than three corners enclose no area.
    polygon = out.size() >= 3 ? std::move(out) : std::vector<UiVertex>{};
}

void PolygonClipper::Clip(std::vector<UiVertex>& polygon, std::span<const HalfPlane> planes) {
    for (const HalfPlane& plane : planes) {
        if (polygon.empty()) return;
        Clip(polygon, plane);
    }
}

}  // namespace rt::ui
