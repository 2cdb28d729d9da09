#pragma once
// The order in which a walk of the loaded scenes meets components: the active scene, then the
// persistent one; roots in order, each object before its children, siblings in order, and an
// object's components in their order. Lists of drawables and colliders keep to it, so what they
// hold draws in the order a walk would have found it.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rt {

class Component;
class GameObject;
class Scene;

class HierarchyOrder {
public:
    // Whether a comes before b, read from the hierarchy as it stands: no larger than the two
    // objects' depths and one list of siblings.
    static bool Before(const Component& a, const Component& b);

    // Sorts the whole list: each sibling list is read once, however many of the components it
    // leads to.
    template <class T>
    static void Sort(std::vector<T*>& components) {
        HierarchyOrder order;
        std::vector<std::pair<Key, T*>> keyed;
        keyed.reserve(components.size());
        for (T* c : components) keyed.emplace_back(order.KeyOf(*c), c);
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].second;
    }

private:
    // The places of the scene and of each object down to the component's, then the component's
    // own place on its object: a parent's path is a prefix of its children's, so it sorts first.
    using Key = std::pair<std::vector<std::uint32_t>, std::uint32_t>;

    Key KeyOf(const Component& component);
    std::uint32_t PlaceOf(const GameObject& object);

    std::unordered_map<const GameObject*, std::uint32_t> places_;
};

}  // namespace rt
