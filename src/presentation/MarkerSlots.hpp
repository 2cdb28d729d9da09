#pragma once
// How the floating markers are lent out: made once under their list, switched off, and the first
// one switched off is the one taken next.
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Ref.hpp"

#include <vector>

namespace rt {
class Prefab;
class Transform;
}  // namespace rt

class MarkerSlots {
public:
    // A copy of the template under `parent` at its origin, unturned, at scale 1, switched off.
    static rt::GameObject* Make(const rt::Prefab& prefab, rt::Transform& parent);

    static rt::GameObject* ObjectOf(const rt::Ref<rt::GameObject>& go) { return go.get(); }
    template <class T>
    static rt::GameObject* ObjectOf(const rt::Ref<T>& component) {
        return component ? component->gameObject() : nullptr;
    }

    // The first one switched off, or -1 when all are in use.
    template <class T>
    static int FirstInactiveOrNone(const std::vector<T>& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (rt::GameObject* go = ObjectOf(list[i]); go && !go->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    // The first one switched off; when all are in use, the first of all.
    template <class T>
    static int FirstInactive(const std::vector<T>& list) {
        const int i = FirstInactiveOrNone(list);
        return i < 0 ? 0 : i;
    }
    template <class T>
    static void HideAll(const std::vector<T>& list) {
        for (const auto& item : list) rt::SetActive(ObjectOf(item), false);
    }
    template <class T>
    static bool InRange(const std::vector<T>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) && ObjectOf(list[i]);
    }
};
