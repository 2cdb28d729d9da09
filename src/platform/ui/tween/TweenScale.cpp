/*
 * Sets local scale to a linear, unclamped mix: from 1 to 2, a value of 1.2 gives 2.2.
 */
#include "platform/ui/tween/TweenScale.hpp"

#include "platform/scene/Transform.hpp"

#include <glm/common.hpp>

namespace rt::ui {

void TweenScale::Describe(TypeDescription<TweenScale>& t) {
    t.Base<WidgetTween>().Field("from", &TweenScale::from).Field("to", &TweenScale::to);
}

void TweenScale::Apply(float value) { transform()->SetLocalScale(glm::mix(from, to, value)); }

}  // namespace rt::ui
