/*
 * Looks the collider up afresh on each call and goes through it, giving null when there is none.
 */
#include "platform/physics/RaycastHit.hpp"

#include "platform/scene/GameObject.hpp"

namespace rt {

Transform* RaycastHit::transform() const {
    const BoxCollider* c = collider.get();
    return c ? c->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    const BoxCollider* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

}  // namespace rt
