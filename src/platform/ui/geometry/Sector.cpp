/*
 * Limits polygons and angle ranges to a sector. Cut first tries to build one outline from the
 * centre, the two points where the bounding rays leave, and the corners between them. That needs a
 * counter-clockwise convex polygon around the centre; other shapes are clipped by wedges through
 * PolygonClipper. Overlap serves round shapes, which can be trimmed by angle alone.
 */
#include "platform/ui/geometry/Sector.hpp"

#include "platform/ui/geometry/PolygonClipper.hpp"

#include <glm/ext/scalar_constants.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace rt::ui {

namespace {

constexpr float kPi = glm::pi<float>();
constexpr float kTurn = 2.0f * kPi;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }
glm::vec2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones.
float SignedArea(const std::vector<glm::vec2>& p) {
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

// Counter-clockwise, convex and with `c` strictly inside.
bool ConvexAround(const std::vector<glm::vec2>& p, glm::vec2 c) {
    // The centre must be strictly left of each edge, while a zero turn at a corner is allowed, so
    // collinear points still pass.
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 a = p[i], b = p[(i + 1) % p.size()], n = p[(i + 2) % p.size()];
        if (Cross(b - a, c - a) <= 0.0f || Cross(b - a, n - b) < 0.0f) return false;
    }
    return true;
}

// Solves c + d*t = a + e*u for each edge; t > 0 keeps hits ahead of the centre and u in 0..1 keeps
// them on the edge. Edges parallel to the ray are skipped to avoid dividing by almost zero.
std::optional<glm::vec2> RayExit(const std::vector<glm::vec2>& p, glm::vec2 c, glm::vec2 d) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 a = p[i], e = p[(i + 1) % p.size()] - a;
        const float denom = Cross(d, e);
        if (std::abs(denom) < 1e-9f) continue;
        const float t = Cross(a - c, e) / denom;
        const float u = Cross(a - c, d) / denom;
        if (t > 0.0f && u >= 0.0f && u <= 1.0f) return c + d * t;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::vector<glm::vec2>> Sector::Cut(const std::vector<glm::vec2>& polygon) const {
    if (polygon.size() < 3 || sweep() <= 0.0f) return {};
    if (sweep() >= kTurn - 1e-5f) return {polygon};

    std::vector<glm::vec2> ccw = polygon;
    if (SignedArea(ccw) < 0.0f) std::reverse(ccw.begin(), ccw.end());
    if (ConvexAround(ccw, center)) {
        // One outline: the centre, where the start ray leaves, the corners passed, where the end
        // ray leaves. Star-shaped around the centre, so it fills without seams.
        const auto start = RayExit(ccw, center, Direction(from));
        const auto end = RayExit(ccw, center, Direction(to));
        if (start && end) {
            std::vector<std::pair<float, glm::vec2>> corners;
            for (glm::vec2 v : ccw) {
                float a = std::atan2(v.y - center.y, v.x - center.x);
                // Moves the angle into the turn that begins at `from`, where it can be compared
                // with `to`. With from = 3 and a = -3 the result is about 3.283. The second fmod
                // is needed because the first keeps the sign of a negative difference.
                a = from + std::fmod(std::fmod(a - from, kTurn) + kTurn, kTurn);
                if (a > from && a < to) corners.emplace_back(a, v);
            }
            std::sort(corners.begin(), corners.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
            std::vector<glm::vec2> out{center, *start};
            for (const auto& [a, v] : corners) out.push_back(v);
            out.push_back(*end);
            return {out};
        }
    }

    std::vector<std::vector<glm::vec2>> pieces;
    // Two half-planes meet in a wedge only up to half a turn, so wider sweeps are split: 1.5 pi
    // gives two wedges of 0.75 pi. The small subtraction keeps an exact half turn in one piece.
    const int n = static_cast<int>(std::ceil(sweep() / kPi - 1e-6f));
    for (int i = 0; i < n; ++i) {
        const glm::vec2 a = Direction(from + sweep() * static_cast<float>(i) / static_cast<float>(n));
        const glm::vec2 b = Direction(from + sweep() * static_cast<float>(i + 1) / static_cast<float>(n));
        // The normals point out of the wedge: for a = (1, 0), na is (0, -1), which keeps points
        // above the centre.
        const glm::vec2 na{a.y, -a.x}, nb{-b.y, b.x};
        const HalfPlane planes[] = {{na, glm::dot(na, center)}, {nb, glm::dot(nb, center)}};
        auto piece = PolygonClipper::Clip(polygon, planes);
        if (!piece.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<glm::vec2> Sector::Overlap(float a0, float a1) const {
    std::vector<glm::vec2> out;
    // The same direction can be written a turn apart, so the range is also tried one turn back and
    // forward. Sector 0..1 against 6..7 matches at k = -1, giving 0..0.717.
    for (int k = -1; k <= 1; ++k) {
        const float lo = std::max(from, a0 + kTurn * static_cast<float>(k));
        const float hi = std::min(to, a1 + kTurn * static_cast<float>(k));
        if (hi > lo) out.emplace_back(lo, hi);
    }
    return out;
}

}  // namespace rt::ui
