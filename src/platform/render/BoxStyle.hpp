#pragma once
// How a box looks: its colours and the pattern drawn on a face seen square-on. Styles come by
// name from a BoxLooks table the game hands the renderer.
#include "platform/Color.hpp"

namespace rt {

template <class T>
class TypeDescription;

enum class BoxPattern {
    Plain,
    Wallpaper,  // vertical stripes and a skirting board
    Bricks,
    Furniture,  // rounded body with an inset panel
    Slab,       // a lit top edge and seams
    Ladder,     // rails and rungs
    Crate,      // frame and cross plank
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

    static void Describe(TypeDescription<BoxStyle>& t);
};

}  // namespace rt
