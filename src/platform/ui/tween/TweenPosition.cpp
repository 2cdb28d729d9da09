/*
 * Mixes `from` and `to` linearly, without clamping, and writes the result as local position, so
 * values beyond 0..1 overshoot.
 */
#include "platform/ui/tween/TweenPosition.hpp"

#include "platform/scene/Transform.hpp"

#include <glm/common.hpp>

namespace rt::ui {

void TweenPosition::Describe(TypeDescription<TweenPosition>& t) {
    t.Base<WidgetTween>().Field("from", &TweenPosition::from).Field("to", &TweenPosition::to);
}

void TweenPosition::Apply(float value) { transform()->SetLocalPosition(glm::mix(from, to, value)); }

}  // namespace rt::ui
