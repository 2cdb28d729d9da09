#pragma once
// Animates the object's local scale between two vectors.
#include "platform/ui/tween/WidgetTween.hpp"

#include <glm/vec3.hpp>

namespace rt::ui {

class TweenScale : public WidgetTween {
public:
    static void Describe(TypeDescription<TweenScale>& t);

    glm::vec3 from{1.0f};
    glm::vec3 to{1.0f};

protected:
    void Apply(float value) override;
};

}  // namespace rt::ui
