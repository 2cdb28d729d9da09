#pragma once
// Writes live objects back as content: an object entry with its components, their fields and its
// children, in the same format the loader reads.
#include <nlohmann/json.hpp>

#include <vector>

namespace rt {

class ContentLibrary;
class GameObject;
class TypeRegistry;
class WriteContext;

class ContentWriter {
public:
    // `library` gives the paths of loaded data assets; it may be null when none are referenced.
    ContentWriter(const TypeRegistry& registry, const ContentLibrary* library) : registry_(registry), library_(library) {}

    // Every object and component gets an id ("o0", "c0", ...). Throws std::invalid_argument for a
    // component of an unregistered type or a reference that leaves the hierarchy.
    nlohmann::json Write(const GameObject& root) const;
    // A scene file {"objects": [...]} of these roots, ids running on across them so references
    // may cross from one root's hierarchy to another's.
    nlohmann::json WriteScene(const std::vector<const GameObject*>& roots) const;

private:
    void NameAll(const GameObject& object, WriteContext& ctx, int& objects, int& components) const;
    nlohmann::json Entry(const GameObject& object, WriteContext& ctx) const;

    const TypeRegistry& registry_;
    const ContentLibrary* library_;
};

}  // namespace rt
