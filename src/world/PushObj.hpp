#pragma once
// A box the hero pushes along a floor. It moves at the speed it answers, and stops at the first
// "BG_COLL" object in its way; anything else in the way does not stop it.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec2.hpp>

namespace rt {
class BoxCollider;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class PushObj : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<PushObj>& t);

    static constexpr float kPushSpeed = 0.3f;

    rt::Ref<rt::BoxCollider> CollBox;  // else the box on this object
    glm::vec2 CollBoxPos{0.0f};        // from the pivot to the collider's left (x) and right (y) face
    float CollBoxY = 0.0f;             // bottom face of the collider plus 0.05, local
    float IconShowDist = 1.5f;
    float UpUnitCheckPos = 1.0f;
    rt::Transform* Tm = nullptr;
    rt::Ref<rt::Transform> tm_Ui_IconPos;
    int IconNum = -1;

    // One frame of being pushed toward dir: moves and answers the speed, or 0 against a wall.
    float MoveCheck(EnumList::DIR dir);

protected:
    void Awake() override;
};
