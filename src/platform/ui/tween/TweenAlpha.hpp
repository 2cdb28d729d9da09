#pragma once
// Animates the alpha of the object's widget (or, without one, of its panel).
#include "platform/ui/tween/WidgetTween.hpp"

namespace rt::ui {

class TweenAlpha : public WidgetTween {
public:
    static void Describe(TypeDescription<TweenAlpha>& t);

    float from = 1.0f;
    float to = 0.0f;

protected:
    void Apply(float value) override;
};

}  // namespace rt::ui
