#pragma once
// Pickups and markers drawn from shapes, in a unit square around the origin (y up, about
// -0.5..0.5) of whatever transform the draw list has: "star", "coin", "heart", "medkit", "key",
// "bomb", "mine", "gun", "ammo", "gem", "lock", "alert" (!), "arrow", "circle", "lamp" (a ceiling light
// casting a cone below it). Each has its
// own colours with an outline; a tint with alpha replaces the main colour.
#include "platform/Color.hpp"

#include <string_view>

namespace rt {

class DrawList;

class ShapePainter {
public:
    // False (and nothing drawn) for a name that is not a shape.
    static bool Paint(DrawList& list, std::string_view shape, Color tint, float outlinePixels);
    static bool Knows(std::string_view shape);
};

}  // namespace rt
