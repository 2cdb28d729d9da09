/*
 * Builds shapes as convex polygons that all pass through Convex, which applies the mask, and then
 * Emit, which transforms, tints, clips and triangulates them. Curved shapes take their number of
 * corners from Segments, which reads the current transform, so the transform must be set before
 * the shape is drawn. Transform, tint, clip and mask stay in force from one shape to the next
 * until they are set again.
 */
#include "platform/ui/draw/MeshBuilder.hpp"

#include "platform/ui/draw/PolygonClipper.hpp"

#include <glm/ext/scalar_constants.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace rt::ui {

namespace {

constexpr float kPi = glm::pi<float>();

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

UiVertex Plain(glm::vec2 p, const Color& c) { return {p, {0.0f, 0.0f}, c}; }

}  // namespace

// The first column is where the local x axis lands, so its length is the x scale under any
// rotation. A different scale along y does not show here.
float MeshBuilder::pixelsPerUnit() const { return glm::length(glm::vec2(transform_[0])); }

int MeshBuilder::Segments(float radius, float sweep) const {
    // About one segment per 4 window pixels of arc, never jagged on small icons.
    const float arc = std::abs(sweep) * radius * pixelsPerUnit();
    // A quarter turn of radius 40 at one pixel per unit is about 62.8 pixels long and gets 16
    // segments. Three is the fewest that still gives a full circle an area.
    return std::clamp(static_cast<int>(std::ceil(arc / 4.0f)), 3, 128);
}

void MeshBuilder::Emit(std::vector<UiVertex> polygon, const UiTexture* texture) {
    for (UiVertex& v : polygon) {
        // Positions become window pixels before the clip below, because the clip rectangle is
        // given in them.
        v.position = glm::vec2(transform_ * glm::vec3(v.position, 1.0f));
        v.color = Times(v.color, tint_);
    }
    if (clip_) PolygonClipper::Clip(polygon, HalfPlane::Inside(*clip_));
    // Clipping may leave nothing. The test also keeps the unsigned size - 2 below from wrapping
    // around.
    if (polygon.size() < 3) return;
    std::vector<std::uint32_t> indices;
    indices.reserve((polygon.size() - 2) * 3);
    // A fan from corner 0 fills a convex polygon only: 5 corners give 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) indices.insert(indices.end(), {0u, i, i + 1});
    out_.Add(texture, polygon, indices);
}

void MeshBuilder::Convex(std::span<const UiVertex> polygon, const UiTexture* texture) {
    if (polygon.size() < 3 || tint_.a <= 0.0f) return;
    if (!mask_) return Emit({polygon.begin(), polygon.end()}, texture);
    for (const ConvexRegion& region : *mask_) {
        // Clipping works in place, so each region cuts its own copy. Regions that overlap draw
        // their common part twice, which shows with translucent colours. A mask with an empty list
        // draws nothing, unlike no mask.
        std::vector<UiVertex> piece(polygon.begin(), polygon.end());
        PolygonClipper::Clip(piece, region);
        if (!piece.empty()) Emit(std::move(piece), texture);
    }
}

void MeshBuilder::Polygon(std::span<const glm::vec2> convex, const Color& color) {
    std::vector<UiVertex> poly;
    poly.reserve(convex.size());
    for (glm::vec2 p : convex) poly.push_back(Plain(p, color));
    Convex(poly);
}

void MeshBuilder::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const Color& color) {
    const glm::vec2 pts[] = {a, b, c};
    Polygon(pts, color);
}

void MeshBuilder::Quad(const Rect& r, const Color& color) { VerticalGradient(r, color, color); }

void MeshBuilder::VerticalGradient(const Rect& r, const Color& bottom, const Color& top) {
    // The gradient lies in the corner colours alone; mask and clip cuts keep it intact because
    // they interpolate colour along the edges.
    const UiVertex poly[] = {Plain({r.xMin, r.yMin}, bottom), Plain({r.xMax, r.yMin}, bottom),
                             Plain({r.xMax, r.yMax}, top), Plain({r.xMin, r.yMax}, top)};
    Convex(poly);
}

void MeshBuilder::RoundedRect(const Rect& r, float radius, const Color& color) {
    // A larger radius would make the corner arcs overlap: on a 100 by 40 rectangle, 30 becomes 20.
    radius = std::clamp(radius, 0.0f, std::min(r.width(), r.height()) * 0.5f);
    if (radius <= 0.0f) return Quad(r, color);
    const int steps = Segments(radius, kPi * 0.5f);
    // The centres run counter-clockwise from the lower right, in step with the start angles of
    // -90, 0, 90 and 180 degrees below; changing one order alone would make the outline cross
    // itself.
    const glm::vec2 centers[] = {{r.xMax - radius, r.yMin + radius},
                                 {r.xMax - radius, r.yMax - radius},
                                 {r.xMin + radius, r.yMax - radius},
                                 {r.xMin + radius, r.yMin + radius}};
    std::vector<glm::vec2> pts;
    pts.reserve(static_cast<std::size_t>(4 * (steps + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -kPi * 0.5f + static_cast<float>(corner) * kPi * 0.5f;
        // Both ends of the arc are included, and the straight sides arise between the end of one
        // arc and the start of the next.
        for (int i = 0; i <= steps; ++i) {
            const float a = start + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(steps);
            pts.push_back(centers[corner] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    Polygon(pts, color);
}

void MeshBuilder::Ellipse(glm::vec2 center, glm::vec2 radii, const Color& color) {
    const int steps = Segments(std::max(radii.x, radii.y), 2.0f * kPi);
    std::vector<glm::vec2> pts;
    pts.reserve(static_cast<std::size_t>(steps));
    // The full turn itself is left out, since it would repeat the first point.
    for (int i = 0; i < steps; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back(center + radii * glm::vec2(std::cos(a), std::sin(a)));
    }
    Polygon(pts, color);
}

void MeshBuilder::Pie(glm::vec2 center, float radius, float from, float to, const Color& color) {
    // Pieces of at most a quarter turn stay convex.
    const float sweep = to - from;
    // A sweep of 100 degrees makes 2 pieces of 50. Neighbours compute their shared angle by the
    // same expression, so no gap opens between them.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi * 0.5f))));
    for (int p = 0; p < pieces; ++p) {
        const float a0 = from + sweep * static_cast<float>(p) / static_cast<float>(pieces);
        const float a1 = from + sweep * static_cast<float>(p + 1) / static_cast<float>(pieces);
        const int steps = Segments(radius, a1 - a0);
        std::vector<glm::vec2> pts{center};
        for (int i = 0; i <= steps; ++i) {
            const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
            pts.push_back(center + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
        Polygon(pts, color);
    }
}

void MeshBuilder::Arc(glm::vec2 center, float inner, float outer, float from, float to, const Color& color) {
    // The outer edge is the longer one, so it sets the detail for both.
    const int steps = Segments(outer, to - from);
    for (int i = 0; i < steps; ++i) {
        const float a0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const float a1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(steps);
        const glm::vec2 d0{std::cos(a0), std::sin(a0)};
        const glm::vec2 d1{std::cos(a1), std::sin(a1)};
        // A ring section is not convex, so each step is a separate quad that shares an edge with
        // the next.
        const glm::vec2 quad[] = {center + d0 * inner, center + d0 * outer, center + d1 * outer, center + d1 * inner};
        Polygon(quad, color);
    }
}

void MeshBuilder::Ring(glm::vec2 center, float inner, float outer, const Color& color) {
    Arc(center, inner, outer, 0.0f, 2.0f * kPi, color);
}

void MeshBuilder::Line(glm::vec2 a, glm::vec2 b, float width, const Color& color) {
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    // Without a direction the division below would be by zero.
    if (length <= 0.0f) return;
    // This is the left normal at half the width: from (0, 0) to (10, 0) with width 4 it is (0, 2),
    // so the line covers y from -2 to 2.
    const glm::vec2 n = glm::vec2(-d.y, d.x) / length * (width * 0.5f);
    const glm::vec2 quad[] = {a + n, a - n, b - n, b + n};
    Polygon(quad, color);
}

void MeshBuilder::Image(const Rect& r, const Rect& uv, const UiTexture& texture, const Color& color) {
    // uv y grows downward in the texture while local y grows upward.
    const UiVertex poly[] = {{{r.xMin, r.yMin}, {uv.xMin, uv.yMax}, color},
                             {{r.xMax, r.yMin}, {uv.xMax, uv.yMax}, color},
                             {{r.xMax, r.yMax}, {uv.xMax, uv.yMin}, color},
                             {{r.xMin, r.yMax}, {uv.xMin, uv.yMin}, color}};
    Convex(poly, &texture);
}

}  // namespace rt::ui
