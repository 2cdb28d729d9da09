#pragma once
// What a writer needs to turn live values back into content: the local ids given to objects and
// components of the hierarchy being written, and the resource paths of loaded data assets.
#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>

namespace rt {

class Component;
class ContentLibrary;
class GameObject;

class WriteContext {
public:
    explicit WriteContext(const ContentLibrary* library) : library_(library) {}

    void Name(const GameObject* object, std::string id) { ids_[object] = std::move(id); }
    void Name(const Component* component, std::string id) { ids_[component] = std::move(id); }

    // The id written for a reference; throws std::invalid_argument for a target outside the
    // hierarchy being written.
    const std::string& IdOf(const GameObject* object) const;
    const std::string& IdOf(const Component* component) const;

    // The resource path a data asset was loaded from; throws std::invalid_argument for a record
    // that did not come from a file.
    const std::string& PathOf(const void* asset) const;

private:
    const std::string& Lookup(const void* key) const;

    const ContentLibrary* library_;
    std::unordered_map<const void*, std::string> ids_;
};

}  // namespace rt
