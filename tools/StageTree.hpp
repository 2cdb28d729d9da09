#pragma once
// A stage scene as the editor holds it: every object built below one inactive holder, so none of
// its behaviours wake, while each keeps its own active flag. Lookups see the objects that would be
// active in play, in hierarchy order; "the scene root" of a stage being prepared is the holder.
#include "platform/scene/GameObject.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class ContentLibrary;
struct Document;
}  // namespace rt

class StageTree {
public:
    // Builds the document in the current engine's active scene; throws rt::ContentError.
    StageTree(rt::ContentLibrary& library, std::shared_ptr<const rt::Document> scene);
    StageTree(const StageTree&) = delete;
    StageTree& operator=(const StageTree&) = delete;

    // The stage's top-level objects, in order.
    std::vector<const rt::GameObject*> Roots() const;
    rt::GameObject& holder() const { return *holder_; }

    // Every object active in the stage, parents before children, siblings in order.
    void Visit(const std::function<void(rt::GameObject&)>& visit) const;
    std::vector<rt::GameObject*> Tagged(std::string_view tag) const;
    // The first object of that name, or null.
    rt::GameObject* Named(std::string_view name) const;
    template <class T>
    std::vector<T*> All() const;

    // Whether the object's name holds that text (how the stage marks coins, points and spawners).
    static bool NameHas(const rt::GameObject& object, std::string_view part);
    // Whether the object carries a component registered under that name (a type a stage may name
    // before its behaviour exists in this build).
    bool Carries(const rt::GameObject& object, std::string_view typeName) const;
    // Adds one registered under that name, when one is.
    void AddNamed(rt::GameObject& object, std::string_view typeName) const;
    // Moves the object to the stage's top level, keeping its world placement.
    void Detach(rt::GameObject& object) const;

private:
    rt::ContentLibrary& library_;
    rt::GameObject* holder_;
};

template <class T>
std::vector<T*> StageTree::All() const {
    std::vector<T*> found;
    Visit([&found](rt::GameObject& object) {
        for (T* component : object.GetComponents<T>()) found.push_back(component);
    });
    return found;
}
