#pragma once
// Animates the object's local position between two vectors.
#include "platform/ui/tween/WidgetTween.hpp"

#include <glm/vec3.hpp>

namespace rt::ui {

class TweenPosition : public WidgetTween {
public:
    static void Describe(TypeDescription<TweenPosition>& t);

    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};

protected:
    void Apply(float value) override;
};

}  // namespace rt::ui
