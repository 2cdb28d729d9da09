#pragma once
// What the local ids of one file mean: objects and components of a blueprint, by index, and once
// an instance exists, the live objects and components at those indices.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class Component;
class ComponentType;
class GameObject;

class LocalScope {
public:
    struct Target {
        int object = -1;
        int component = -1;  // -1: the object itself
    };
    using IdMap = std::unordered_map<std::string, Target>;

    // While checking: component types by index and the components of each object.
    LocalScope(const IdMap& ids, std::span<const ComponentType* const> types,
               const std::vector<std::vector<int>>& componentsOf)
        : ids_(ids), types_(types), componentsOf_(&componentsOf) {}
    // While building an instance.
    LocalScope(const IdMap& ids, std::span<GameObject* const> objects, std::span<Component* const> components)
        : ids_(ids), objects_(objects), components_(components) {}

    const Target* Find(std::string_view id) const;
    bool live() const { return componentsOf_ == nullptr; }

    GameObject* object(int index) const { return objects_[static_cast<std::size_t>(index)]; }
    Component* component(int index) const { return components_[static_cast<std::size_t>(index)]; }
    const ComponentType& typeOf(int component) const { return *types_[static_cast<std::size_t>(component)]; }
    const std::vector<int>& componentsOf(int object) const { return (*componentsOf_)[static_cast<std::size_t>(object)]; }

private:
    const IdMap& ids_;
    std::span<const ComponentType* const> types_;
    const std::vector<std::vector<int>>* componentsOf_ = nullptr;
    std::span<GameObject* const> objects_;
    std::span<Component* const> components_;
};

}  // namespace rt
