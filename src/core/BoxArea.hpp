#pragma once
// A stage area drawn as a box collider: its 2-D corners, and whether a point lies inside.
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include <glm/vec2.hpp>

struct BoxArea {
    glm::vec2 start{0.0f};
    glm::vec2 end{0.0f};

    // The box as the designer placed it: its centre and size around the object's position.
    static BoxArea Of(const rt::BoxCollider& box) { return Around(box, box.gameObject()->transform()->position()); }

    // Its centre and size around `origin` (an area whose box sits on another of its objects).
    static BoxArea Around(const rt::BoxCollider& box, const glm::vec3& origin) {
        const glm::vec2 middle = glm::vec2(box.center()) + glm::vec2(origin);
        const glm::vec2 half = glm::vec2(box.size()) * 0.5f;
        return {middle - half, middle + half};
    }

    // Strictly inside: a point on the edge is still out.
    static bool Contains(const glm::vec2& start, const glm::vec2& end, float x, float y) {
        return x > start.x && x < end.x && y > start.y && y < end.y;
    }
};
