#pragma once
// Outlines of the basic shapes as point lists, in the caller's coordinates. `segmentsPerTurn`
// says how finely a full circle is cut; DrawList picks it from the radius on the target.
#include "platform/render/Rect.hpp"

#include <glm/vec2.hpp>

#include <vector>

namespace rt {

class Path {
public:
    // Segments a circle of this many pixels needs to look round (chord error under 1/4 pixel).
    static int SegmentsFor(float radiusPixels);

    static std::vector<glm::vec2> Rectangle(const Rect& r);
    static std::vector<glm::vec2> RoundedRectangle(const Rect& r, float radius, int segmentsPerTurn);
    static std::vector<glm::vec2> Circle(glm::vec2 center, float radius, int segmentsPerTurn);
    // From angle `from` to `to` (radians, counter-clockwise in the caller's axes), both ends included.
    static std::vector<glm::vec2> Arc(glm::vec2 center, float radius, float from, float to, int segmentsPerTurn);
    // A bar of the given width from a to b with round ends.
    static std::vector<glm::vec2> Capsule(glm::vec2 a, glm::vec2 b, float radius, int segmentsPerTurn);
    // Five-pointed star, first point straight along +y.
    static std::vector<glm::vec2> Star(glm::vec2 center, float outer, float inner, int points = 5);
};

}  // namespace rt
