#pragma once
// The order in which a walk of the loaded scenes meets components: the active scene, then the
// persistent one; roots in order, each object before its children, siblings in order, and an
// object's components in their order. Lists of drawables and colliders keep to it, so what they
// hold draws in the order a walk would have found it.
#include <algorithm>
#include <vector>

namespace rt {

class Component;
class GameObject;

class HierarchyOrder {
public:
    // Whether a comes before b, read from the hierarchy as it stands: a climb of the two objects'
    // parents to where their lines meet, then the slots of two siblings.
    static bool Before(const Component& a, const Component& b);

    template <class T>
    static void Sort(std::vector<T*>& components) {
        std::sort(components.begin(), components.end(), [](const T* a, const T* b) { return Before(*a, *b); });
    }

private:
    static bool Before(const GameObject& a, const GameObject& b);
};

}  // namespace rt
