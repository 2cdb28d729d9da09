/*
 * Builds outlines by stepping an angle around a centre and collecting the points it passes.
 * AppendArc is the shared step: Arc runs it once, Capsule twice and RoundedRectangle four times,
 * and the straight sides of the last two are just the gaps between one arc's last point and the
 * next arc's first. Closed shapes leave the closing edge to whoever uses the list.
 */
#include "platform/render/Path.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr float kTurn = glm::two_pi<float>();

// Adds both end points, so n steps give n + 1 points: 0 to a quarter turn at perTurn 32 makes 8
// steps and 9 points. At least one step is taken, which also keeps the division below from being
// by zero.
void AppendArc(std::vector<glm::vec2>& out, glm::vec2 c, float r, float from, float to, int perTurn) {
    int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / kTurn * perTurn)));
    for (int i = 0; i <= steps; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
}
}  // namespace

int Path::SegmentsFor(float radiusPixels) {
    if (radiusPixels <= 0.5f) return 8;
    // A radius turned by this angle falls a quarter pixel short along its old direction, and a
    // chord across the angle strays less than that. Radius 100 gives acos(0.9975), about 0.0707,
    // hence 89 segments; for very large circles the cap of 256 lets the error grow.
    float step = std::acos(std::max(-1.0f, 1.0f - 0.25f / radiusPixels));
    return std::clamp(static_cast<int>(std::ceil(kTurn / step)), 8, 256);
}

std::vector<glm::vec2> Path::Rectangle(const Rect& r) {
    return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
}

std::vector<glm::vec2> Path::RoundedRectangle(const Rect& r, float radius, int perTurn) {
    // Corners can't be rounder than half the shorter side, or their arcs would overlap: a 10 by 4
    // rectangle asked for radius 5 gets 2.
    radius = std::min({radius, r.width() * 0.5f, r.height() * 0.5f});
    if (radius <= 0.0f) return Rectangle(r);
    std::vector<glm::vec2> out;
    const float q = glm::half_pi<float>();
    // Each corner gets the same whole number of steps, two or more: perTurn 30 gives 7 a corner.
    int quarter = std::max(2, perTurn / 4);
    AppendArc(out, {r.min.x + radius, r.min.y + radius}, radius, 2 * q, 3 * q, quarter * 4);
    AppendArc(out, {r.max.x - radius, r.min.y + radius}, radius, 3 * q, 4 * q, quarter * 4);
    AppendArc(out, {r.max.x - radius, r.max.y - radius}, radius, 0, q, quarter * 4);
    AppendArc(out, {r.min.x + radius, r.max.y - radius}, radius, q, 2 * q, quarter * 4);
    return out;
}

std::vector<glm::vec2> Path::Circle(glm::vec2 center, float radius, int perTurn) {
    std::vector<glm::vec2> out;
    out.reserve(perTurn);
    // Stops one step short of the full turn, so the first point isn't repeated at the end.
    for (int i = 0; i < perTurn; ++i) {
        float a = kTurn * static_cast<float>(i) / static_cast<float>(perTurn);
        out.push_back(center + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

std::vector<glm::vec2> Path::Arc(glm::vec2 center, float radius, float from, float to, int perTurn) {
    std::vector<glm::vec2> out;
    AppendArc(out, center, radius, from, to, perTurn);
    return out;
}

std::vector<glm::vec2> Path::Capsule(glm::vec2 a, glm::vec2 b, float radius, int perTurn) {
    glm::vec2 d = b - a;
    // With both ends in one place there is no direction to take; any angle will do, since the two
    // halves then make a circle.
    float angle = glm::length(d) > 1e-6f ? std::atan2(d.y, d.x) : 0.0f;
    const float q = glm::half_pi<float>();
    std::vector<glm::vec2> out;
    AppendArc(out, b, radius, angle - q, angle + q, perTurn);
    AppendArc(out, a, radius, angle + q, angle + 3 * q, perTurn);
    return out;
}

std::vector<glm::vec2> Path::Star(glm::vec2 center, float outer, float inner, int points) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the outer and inner radius, half a point's angle apart: 36
        // degrees for five points.
        float a = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / static_cast<float>(points);
        float r = (i % 2 == 0) ? outer : inner;
        out.push_back(center + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

}  // namespace rt
