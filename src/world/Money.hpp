#pragma once
// A coin lying on the stage, spinning. The hero picks it up by walking through it: it rings,
// sparkles and flies into the money counter, which credits it as it lands, and it is gone for
// the rest of the stage.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

namespace rt {
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class Money : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Money>& t);

    static constexpr float kSpinDegreesPerSecond = 180.0f;

    glm::vec3 StartPos{0.0f};  // where the hero has to touch it
    bool Move = false;
    rt::Ref<rt::Transform> tm_Mesh;  // the spinning coin

    // The coin was put where it stands now.
    void OnMove();

protected:
    void OnEnable() override;
    void FixedUpdate() override;
};
