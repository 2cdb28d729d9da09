/*
 * Blends alpha linearly between two described fields and writes it to the widget, or else the
 * panel; from 1 to 0, a value of 0.25 gives 0.75.
 */
#include "platform/ui/tween/TweenAlpha.hpp"

#include "platform/ui/widgets/Panel.hpp"
#include "platform/ui/widgets/Widget.hpp"

namespace rt::ui {

void TweenAlpha::Describe(TypeDescription<TweenAlpha>& t) {
    t.Base<WidgetTween>().Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
}

void TweenAlpha::Apply(float value) {
    const float alpha = from + (to - from) * value;
    if (Widget* w = GetComponent<Widget>())
        w->alpha = alpha;
    else if (Panel* p = GetComponent<Panel>())
        p->alpha = alpha;
}

}  // namespace rt::ui
