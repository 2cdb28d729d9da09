/*
 * Builds a stage below an inactive holder and answers lookups by walking the tree afresh, so
 * nothing is cached that could go stale when objects move. Tagged, Named and All go through Visit,
 * which skips an inactive object together with everything below it. Roots lists inactive objects
 * too, and since the stage is written out from Roots, they are not lost. An engine must be current
 * when the tree is built.
 */
#include "tools/StageTree.hpp"

#include "platform/content/ComponentType.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"

#include <typeindex>

namespace {

// Tests the object's own flag, because under the inactive holder nothing counts as active in the
// hierarchy. The children are listed after visit returns, so those it adds here are walked and
// those it moves away are not.
void VisitActive(rt::GameObject& object, const std::function<void(rt::GameObject&)>& visit) {
    if (!object.activeSelf()) return;
    visit(object);
    const rt::Transform& transform = *object.transform();
    // A visit may move the object's children away: walk a copy of the list.
    std::vector<rt::GameObject*> children;
    for (int i = 0; i < transform.childCount(); ++i) children.push_back(transform.GetChild(i)->gameObject());
    for (rt::GameObject* child : children) VisitActive(*child, visit);
}

}  // namespace

StageTree::StageTree(rt::ContentLibrary& library, std::shared_ptr<const rt::Document> scene)
    : library_(library), holder_(rt::GameObject::Create("stage being prepared", rt::Engine::Current().activeScene(), false)) {
    library_.BuildScene(*holder_, std::move(scene));
}

std::vector<const rt::GameObject*> StageTree::Roots() const {
    std::vector<const rt::GameObject*> roots;
    const rt::Transform& transform = *holder_->transform();
    for (int i = 0; i < transform.childCount(); ++i) roots.push_back(transform.GetChild(i)->gameObject());
    return roots;
}

void StageTree::Visit(const std::function<void(rt::GameObject&)>& visit) const {
    // Roots gives a copy made before the walk, so an object that a visit detaches to the top level
    // is not walked again as a root.
    for (const rt::GameObject* root : Roots()) VisitActive(const_cast<rt::GameObject&>(*root), visit);
}

std::vector<rt::GameObject*> StageTree::Tagged(std::string_view tag) const {
    std::vector<rt::GameObject*> found;
    Visit([&](rt::GameObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
    });
    return found;
}

rt::GameObject* StageTree::Named(std::string_view name) const {
    rt::GameObject* found = nullptr;
    Visit([&](rt::GameObject& object) {
        // Visit cannot be stopped early, so the test on found keeps the first match while the walk
        // runs on.
        if (!found && object.name() == name) found = &object;
    });
    return found;
}

bool StageTree::NameHas(const rt::GameObject& object, std::string_view part) {
    return object.name().find(part) != std::string::npos;
}

bool StageTree::Carries(const rt::GameObject& object, std::string_view typeName) const {
    const rt::ComponentType* type = library_.registry().FindComponent(typeName);
    if (!type) return false;
    for (const auto& component : object.components())
        if (std::type_index(typeid(*component)) == type->type()) return true;
    return false;
}

void StageTree::AddNamed(rt::GameObject& object, std::string_view typeName) const {
    if (const rt::ComponentType* type = library_.registry().FindComponent(typeName)) type->AddTo(object);
}

// The holder is the stage's top level. An object parented outside it would drop out of Roots, and
// so out of the lookups and the written file.
void StageTree::Detach(rt::GameObject& object) const { object.transform()->SetParent(holder_->transform(), true); }
