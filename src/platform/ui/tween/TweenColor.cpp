/*
 * Blends the widget's colour linearly, alpha included, between two described fields, channel by
 * channel; an object without a widget is left alone.
 */
#include "platform/ui/tween/TweenColor.hpp"

#include "platform/ui/widgets/Widget.hpp"

namespace rt::ui {

void TweenColor::Describe(TypeDescription<TweenColor>& t) {
    t.Base<WidgetTween>().Field("from", &TweenColor::from).Field("to", &TweenColor::to);
}

void TweenColor::Apply(float v) {
    Widget* w = GetComponent<Widget>();
    if (!w) return;
    w->color = {from.r + (to.r - from.r) * v, from.g + (to.g - from.g) * v, from.b + (to.b - from.b) * v,
                from.a + (to.a - from.a) * v};
}

}  // namespace rt::ui
