/*
 * Compares two components by their place in the hierarchy without walking a scene. Components on
 * one object compare by position in its list; otherwise both owners are climbed to equal depth,
 * then in step until they share a parent, where slots or scene ranks decide. Nothing is cached, so
 * a comparison of two objects climbs both parent chains again.
 */
#include "platform/scene/HierarchyOrder.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"

#include <cstddef>
#include <cstdint>

namespace rt {

namespace {

std::uint32_t SceneRank(const GameObject& root) {
    Engine& engine = root.engine();
    if (root.scene() == &engine.activeScene()) return 0;
    if (root.scene() == &engine.persistentScene()) return 1;
    return 2;  // a scene no walk visits
}

std::size_t ComponentPlace(const Component& component) {
    const auto& components = component.gameObject()->components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &component) return i;
    return components.size();
}

const GameObject* ParentOf(const GameObject& object) {
    const Transform* parent = object.transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

int DepthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* up = ParentOf(object); up; up = ParentOf(*up)) ++depth;
    return depth;
}

const GameObject& Climb(const GameObject& object, int steps) {
    const GameObject* up = &object;
    while (steps-- > 0) up = ParentOf(*up);
    return *up;
}

}  // namespace

bool HierarchyOrder::Before(const Component& a, const Component& b) {
    const GameObject& objectA = *a.gameObject();
    const GameObject& objectB = *b.gameObject();
    if (&objectA == &objectB) return ComponentPlace(a) < ComponentPlace(b);
    return Before(objectA, objectB);
}

bool HierarchyOrder::Before(const GameObject& a, const GameObject& b) {
    const int depthA = DepthOf(a), depthB = DepthOf(b);
    // Both lines brought to the same depth: meeting there, the shallower object is the ancestor.
    const GameObject* lineA = &Climb(a, depthA - std::min(depthA, depthB));
    // With depths 3 and 1, a climbs two steps and b none, so both lines stand at depth 1.
    const GameObject* lineB = &Climb(b, depthB - std::min(depthA, depthB));
    if (lineA == lineB) return depthA < depthB;
    for (;;) {
        const GameObject* parentA = ParentOf(*lineA);
        const GameObject* parentB = ParentOf(*lineB);
        // Equal parents mean siblings; two roots also stop here, because both parents are null.
        if (parentA == parentB) break;
        lineA = parentA;
        lineB = parentB;
    }
    // Roots of different scenes are numbered in separate lists, so their slots cannot be compared
    // and the scene ranks decide.
    if (lineA->scene() != lineB->scene()) return SceneRank(*lineA) < SceneRank(*lineB);
    return lineA->slot_ < lineB->slot_;
}

}  // namespace rt
