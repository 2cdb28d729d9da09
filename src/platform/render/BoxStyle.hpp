#pragma once
// How a box of stage geometry looks. Styles are named: the level tags name the stage's own
// kinds ("BG_BACK", "BG_WALL", "BG_OBJ", "BG_COLL", "CLIMB", "BG_COLL_PUSH"), and a few more
// ("water", "electric", "door", "glass", "shadow") serve shapes that content draws without a
// collider.
#include "platform/Color.hpp"

#include <string_view>

namespace rt {

enum class BoxPattern {
    Plain,
    Wallpaper,  // backdrop: vertical stripes and a skirting board
    Bricks,     // walls
    Furniture,  // decor: rounded body with an inset panel
    Slab,       // floors and collision walls: a lit top edge and seams
    Ladder,     // climbable faces: rails and rungs
    Crate,      // push boxes: frame and cross plank
    Water,      // translucent, waves along the top
    Electric,   // translucent, arcs flickering across
    Door,       // a door leaf with a handle
    Glass,      // a window pane with a glint
};

struct BoxStyle {
    Color fill;
    Color detail;      // pattern lines
    Color outline;
    BoxPattern pattern = BoxPattern::Plain;
    bool outlined = true;

    // The style for a tag or style name; null when the name is not one of them.
    static const BoxStyle* Find(std::string_view name);
};

}  // namespace rt
