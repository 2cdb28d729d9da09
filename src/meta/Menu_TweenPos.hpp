#pragma once
// Slides a map panel between two local positions: out while the map is dragged, back in when
// the drag ends or after 3 s without a request.
#include "core/Menu_TweenPosEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

namespace rt {
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class Menu_TweenPos : public rt::Behaviour, public Menu_TweenPosEnums {
public:
    static void Describe(rt::TypeDescription<Menu_TweenPos>& t);
    static constexpr float kIdleReturn = 3.0f;  // seconds without a request before sliding back

    TWEENDIR Dir = TWEENDIR::End;
    glm::vec3 StartPos{0.0f};
    glm::vec3 EndPos{0.0f};
    float TweenTime = 0.0f;
    float Speed = 1.0f;
    float EndTime = 0.0f;
    rt::Ref<rt::Transform> Tm;
    bool bTween = false;

    void OnTween(TWEENDIR dir);

protected:
    void OnEnable() override;
    void Update() override;
};
