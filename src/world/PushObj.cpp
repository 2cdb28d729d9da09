/*
 * Measures the box once on waking. Each pushed frame then casts a ray ahead and either refuses the
 * step or moves by speed times frame time.
 */
#include "world/PushObj.hpp"

#include "core/Info.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

void PushObj::Awake() {
    Tm = transform();
    if (!CollBox) CollBox = GetComponent<rt::BoxCollider>();
    if (!CollBox) return;
    const glm::vec3 center = CollBox->center();
    const glm::vec3 size = CollBox->size();
    const float half = size.x * 0.5f;
    // With size.x 2 and center.x 0.25 the faces lie 0.75 to the left and 1.25 to the right of the
    // pivot.
    CollBoxPos = {half - center.x, half + center.x};
    CollBoxY = center.y - size.y * 0.5f + 0.05f;
}

float PushObj::MoveCheck(EnumList::DIR dir) {
    const glm::vec3 at = Tm->position();
    const float sign = static_cast<float>(Info::GetRaydirInt(dir, false));
    rt::RaycastHit hit;
    if (rt::Physics::Raycast({at.x, at.y + 0.03f, at.z}, {sign, 0.0f, 0.0f}, 10.0f, rt::Physics::kDefaultRaycastLayers,
                             hit) &&
        hit.gameObject() && hit.gameObject()->CompareTag("BG_COLL")) {
        // The ray starts at the pivot, so the hit is compared with the face: at x = 5 with a right
        // reach of 1.25, a wall hit at 6.25 blocks and one at 6.3 does not.
        const bool touches = (dir == EnumList::DIR::Right && hit.point.x <= at.x + CollBoxPos.y) ||
                             (dir == EnumList::DIR::Left && hit.point.x >= at.x - CollBoxPos.x);
        if (touches) return 0.0f;
    }
    Tm->SetPosition(at + glm::vec3(rt::Time::deltaTime() * sign * kPushSpeed, 0.0f, 0.0f));
    return kPushSpeed;
}

void PushObj::Describe(rt::TypeDescription<PushObj>& t) {
    t.Field("CollBox", &PushObj::CollBox)
        .Field("IconShowDist", &PushObj::IconShowDist)
        .Field("UpUnitCheckPos", &PushObj::UpUnitCheckPos)
        .Field("tm_Ui_IconPos", &PushObj::tm_Ui_IconPos);
}
