#pragma once
// Animates the colour of the object's widget.
#include "platform/Color.hpp"
#include "platform/ui/tween/WidgetTween.hpp"

namespace rt::ui {

class TweenColor : public WidgetTween {
public:
    static void Describe(TypeDescription<TweenColor>& t);

    Color from;
    Color to;

protected:
    void Apply(float value) override;
};

}  // namespace rt::ui
