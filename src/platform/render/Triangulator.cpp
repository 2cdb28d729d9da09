/*
 * Triangulates by cutting one ear at a time from a ring of indices. Triangulate first uses
 * SignedArea2 to turn the ring positive, since IsEar and InTriangle rely on that orientation; the
 * triples therefore come out positive for either winding.
 */
#include "platform/render/Triangulator.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace rt {

namespace {
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Points on an edge count as inside, so a vertex touching the candidate's border blocks the ear.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Positive-oriented ear test at position i of the remaining ring.
bool IsEar(std::span<const glm::vec2> pts, const std::vector<std::uint32_t>& ring, std::size_t i) {
    std::size_t n = ring.size();
    glm::vec2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
    // Reflex and straight corners are no ears.
    if (Cross(a, b, c) <= 0.0f) return false;
    for (std::size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        glm::vec2 p = pts[ring[k]];
        // Points coinciding with a corner are passed over, or a repeated vertex would block its
        // own twin.
        if (p != a && p != b && p != c && InTriangle(p, a, b, c)) return false;
    }
    return true;
}
}  // namespace

// Shoelace sum: the square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2.
float Triangulator::SignedArea2(std::span<const glm::vec2> points) {
    float area = 0.0f;
    for (std::size_t i = 0, n = points.size(); i < n; ++i) {
        glm::vec2 a = points[i], b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool Triangulator::IsConvex(std::span<const glm::vec2> points) {
    std::size_t n = points.size();
    if (n < 4) return true;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float c = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
        // Nearly straight corners have no usable turn direction, so they don't decide the sign.
        if (std::abs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

std::vector<std::uint32_t> Triangulator::Triangulate(std::span<const glm::vec2> points) {
    std::vector<std::uint32_t> out;
    if (points.size() < 3) return out;
    std::vector<std::uint32_t> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0u);
    if (SignedArea2(points) < 0.0f) std::reverse(ring.begin(), ring.end());
    std::size_t guard = ring.size() * ring.size();
    while (ring.size() > 3 && guard-- > 0) {
        std::size_t n = ring.size(), ear = n;
        for (std::size_t i = 0; i < n && ear == n; ++i)
            if (IsEar(points, ring, i)) ear = i;
        if (ear == n) ear = 0;  // crossing or degenerate ring: clip anyway so it ends
        // Indices refer to the caller's points even after the reversal. Each pass removes one
        // corner, so n points give n - 2 triples.
        out.insert(out.end(), {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (ring.size() == 3) out.insert(out.end(), ring.begin(), ring.end());
    return out;
}

}  // namespace rt
