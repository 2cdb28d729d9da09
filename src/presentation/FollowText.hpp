#pragma once
// The placement every floating marker carries: a world point (a followed unit, or a fixed point)
// seen through the stage camera and put at the same spot of the interface camera, after the units
// have moved each frame. A marker whose unit has gone back to its pool switches itself off at the
// next 0.1 s check.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

namespace rt {
class Camera;
class GameObject;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class FollowText : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<FollowText>& t);
    static constexpr float kTargetCheck = 0.1f;  // seconds between checks that the target lives

    EnumList::FOLLOWTYPE Type = EnumList::FOLLOWTYPE::Target;
    bool Follow = false;
    rt::Ref<rt::Camera> gameCamera, uiCamera;
    rt::Ref<rt::Transform> Tm_Target;
    rt::Ref<rt::GameObject> go_Target;
    glm::vec3 Pos_Target{0.0f};
    bool disableIfInvisible = true;
    rt::Ref<rt::Transform> Tm;
    glm::vec3 TargetPos{0.0f};
    float Uiheight = 0.0f;
    float time_TargetCheck = 0.0f;

    void SetCamera_Init(rt::Camera* game, rt::Camera* ui);
    void SetTarget(rt::Transform* tm, float sizeY);
    void SetPos(const glm::vec3& pos);
    void SetPos_Ui(const glm::vec3& pos);
    // Shows or hides every child, the marker itself staying on.
    void SetVisible(bool val);

    // The manager's camera pair (stage camera, interface camera), null where it has none.
    static rt::Camera* GameCamera();
    static rt::Camera* UiCamera();

protected:
    void Awake() override;
    void OnEnable() override { Place(); }
    void Start() override { Place(); }
    void LateUpdate() override;

private:
    void Place();
    void ResolveCameras();
    bool TargetGone() const;
};
