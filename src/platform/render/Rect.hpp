/*
 * Holds a rectangle as two corners and derives the rest from them. Nothing forces max above min:
 * empty() is how callers notice a rectangle that has collapsed or turned inside out.
 */
#pragma once
// An axis-aligned rectangle from its lower corner to its upper corner.
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace rt {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect FromSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }
    static Rect FromCenter(glm::vec2 center, glm::vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    // The lower edges are inside and the upper ones outside, so a point on the border of two
    // adjoining rectangles belongs to one.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Rectangles that don't meet give an inverted result: x spans 0..2 and 5..8 make min 5, max 2,
    // which empty() reports.
    Rect Intersect(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect Inset(float by) const { return {min + by, max - by}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace rt
