/*
 * Names the widget's content fields and pins an anchored widget to a point of its parent's
 * rectangle.
 */
#include "platform/ui/widgets/Widget.hpp"

#include "platform/ui/Letterbox.hpp"
#include "platform/ui/widgets/UiRoot.hpp"

namespace rt::ui {

void Widget::Describe(TypeDescription<Widget>& t) {
    t.Field("width", &Widget::width)
        .Field("height", &Widget::height)
        .Field("pivot", &Widget::pivot)
        .Field("depth", &Widget::depth)
        .Field("color", &Widget::color)
        .Field("alpha", &Widget::alpha)
        .Field("anchored", &Widget::anchored)
        .Field("anchorPoint", &Widget::anchorPoint)
        .Field("anchorOffset", &Widget::anchorOffset)
        .Field("hitTarget", &Widget::hitTarget);
}

// Works in the parent's local space, so parents must be laid out before their children.
void Widget::Layout(DrawContext&) {
    if (!anchored) return;
    Transform* parent = transform()->parent();
    if (!parent) return;
    Rect area;  // a plain parent object anchors to its own origin
    if (const Widget* w = parent->GetComponent<Widget>())
        area = w->localRect();
    else if (parent->GetComponent<UiRoot>())
        area = Letterbox::screen();
    const glm::vec2 at = PointOf(area, anchorPoint) + anchorOffset;
    const glm::vec3 p = transform()->localPosition();
    // Writes only when x or y differs, and keeps z, which the anchor has no say in.
    if (p.x != at.x || p.y != at.y) transform()->SetLocalPosition({at.x, at.y, p.z});
}

}  // namespace rt::ui
