#include "platform/scene/HierarchyOrder.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"

namespace rt {

namespace {

std::uint32_t SceneRank(const GameObject& object) {
    Engine& engine = object.engine();
    if (object.scene() == &engine.activeScene()) return 0;
    if (object.scene() == &engine.persistentScene()) return 1;
    return 2;  // a scene no walk visits
}

std::uint32_t ComponentPlace(const Component& component) {
    const auto& components = component.gameObject()->components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &component) return static_cast<std::uint32_t>(i);
    return static_cast<std::uint32_t>(components.size());
}

// The object and its ancestors, the root first.
std::vector<const GameObject*> Lineage(const GameObject& object) {
    std::vector<const GameObject*> line;
    for (const Transform* t = object.transform(); t; t = t->parent()) line.push_back(t->gameObject());
    std::reverse(line.begin(), line.end());
    return line;
}

// The sibling lists an object sits in: its parent's children, or its scene's roots.
template <class Visit>
void ForEachSibling(const GameObject& object, Visit visit) {
    if (const Transform* parent = object.transform()->parent()) {
        for (int i = 0; i < parent->childCount(); ++i)
            if (!visit(*parent->GetChild(i)->gameObject())) return;
        return;
    }
    for (const GameObject* root : object.scene()->GetRootGameObjects())
        if (!visit(*root)) return;
}

}  // namespace

bool HierarchyOrder::Before(const Component& a, const Component& b) {
    const GameObject& objectA = *a.gameObject();
    const GameObject& objectB = *b.gameObject();
    if (&objectA == &objectB) return ComponentPlace(a) < ComponentPlace(b);
    const auto lineA = Lineage(objectA), lineB = Lineage(objectB);
    if (lineA.front()->scene() != lineB.front()->scene()) return SceneRank(*lineA.front()) < SceneRank(*lineB.front());
    std::size_t depth = 0;
    while (depth < lineA.size() && depth < lineB.size() && lineA[depth] == lineB[depth]) ++depth;
    if (depth == lineA.size()) return true;   // a is on an ancestor of b
    if (depth == lineB.size()) return false;  // b is on an ancestor of a
    const GameObject* first = nullptr;
    ForEachSibling(*lineA[depth], [&](const GameObject& sibling) {
        if (&sibling == lineA[depth] || &sibling == lineB[depth]) first = &sibling;
        return first == nullptr;
    });
    return first == lineA[depth];
}

HierarchyOrder::Key HierarchyOrder::KeyOf(const Component& component) {
    const auto line = Lineage(*component.gameObject());
    Key key;
    key.first.reserve(line.size() + 1);
    key.first.push_back(SceneRank(*line.front()));
    for (const GameObject* object : line) key.first.push_back(PlaceOf(*object));
    key.second = ComponentPlace(component);
    return key;
}

std::uint32_t HierarchyOrder::PlaceOf(const GameObject& object) {
    if (auto it = places_.find(&object); it != places_.end()) return it->second;
    std::uint32_t place = 0;
    ForEachSibling(object, [&](const GameObject& sibling) {
        places_[&sibling] = place++;
        return true;
    });
    return places_.at(&object);
}

}  // namespace rt
