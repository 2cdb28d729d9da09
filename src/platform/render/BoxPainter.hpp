#pragma once
// Draws a box of stage geometry as the camera sees it: the faces turned toward the camera,
// nearest last, each shaded by its slope and by its distance. A face seen square-on (the
// side-on stage camera sees only front faces) gets its style's pattern.
#include "platform/physics/OrientedBox.hpp"
#include "platform/render/BoxStyle.hpp"
#include "platform/render/Rect.hpp"

#include <glm/vec2.hpp>

#include <functional>

namespace rt {

class CameraView;
class DrawList;

class BoxPainter {
public:
    // `shift` is taken off every target point: zero to draw in place, the batch's origin to
    // draw into a cache that is appended later.
    static void Paint(DrawList& list, const CameraView& view, glm::vec2 shift, const OrientedBox& box,
                      const BoxStyle& style, double time);

private:
    using Shade = std::function<Color(Color)>;
    static void PaintFront(DrawList& list, const Rect& r, const BoxStyle& style, const Shade& shade, float ppu,
                           double time);
};

}  // namespace rt
