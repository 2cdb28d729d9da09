#pragma once
// An axis-aligned rectangle by its edges. In UI space y grows upward; in window pixels downward:
// the rectangle does not care, yMin is simply the smaller y.
#include <glm/vec2.hpp>

#include <algorithm>

namespace rt::ui {

struct Rect {
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;

    static Rect FromCenter(glm::vec2 center, glm::vec2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, center.x + size.x * 0.5f,
                center.y + size.y * 0.5f};
    }
    static Rect FromPoints(glm::vec2 a, glm::vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    glm::vec2 size() const { return {width(), height()}; }
    glm::vec2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    bool empty() const { return xMax <= xMin || yMax <= yMin; }

    // Edges count as inside, so neighbouring buttons share their border.
    bool Contains(glm::vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    Rect Intersect(const Rect& o) const {
        return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
    }
    Rect Union(const Rect& o) const {
        return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax), std::max(yMax, o.yMax)};
    }
    Rect Translated(glm::vec2 d) const { return {xMin + d.x, yMin + d.y, xMax + d.x, yMax + d.y}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace rt::ui
