#pragma once
// The part of the plane swept counter-clockwise from angle `from` to angle `to` around `center`
// (radians, at most a full turn): what a radial fill leaves visible.
#include <glm/vec2.hpp>

#include <vector>

namespace rt::ui {

struct Sector {
    glm::vec2 center{0.0f};
    float from = 0.0f;
    float to = 0.0f;

    float sweep() const { return to - from; }
    // `polygon` (a simple outline) limited to the sector, as outlines to fill. A convex outline
    // around the centre gives one outline; anything else is cut in pieces of at most half a turn.
    std::vector<std::vector<glm::vec2>> Cut(const std::vector<glm::vec2>& polygon) const;
    // The angle ranges of [a0, a1] (counter-clockwise) that lie inside the sector.
    std::vector<glm::vec2> Overlap(float a0, float a1) const;
};

}  // namespace rt::ui
