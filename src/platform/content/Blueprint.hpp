#pragma once
// A scene or template compiled into flat lists: objects in file order (parents first), their
// components, and the field values to fill in, each with the ids it may refer to. Building an
// instance from it needs no parsing and no lookups by name.
#include "platform/content/Document.hpp"
#include "platform/content/LocalScope.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace rt {

class ComponentType;
class ContentLibrary;
class FieldInfo;
class GameObject;
class Scene;
class TypeRegistry;

class Blueprint {
public:
    struct Object {
        std::string name;
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        int parent = -1;
        int depth = 0;  // how many parents it has
    };
    struct FieldValue {
        const FieldInfo* field;
        const nlohmann::json* value;
        const Document* document;
        std::string pointer;
        int scope;  // which id map its references use
        bool checked = false;
    };
    struct Part {
        int object;
        const ComponentType* type;
        bool enabled = true;
        std::vector<FieldValue> fields;
        const Document* document = nullptr;  // where it was written, for messages
        std::string pointer;
    };

    std::vector<Object> objects;
    std::vector<Part> components;
    // Scope 0 holds the ids of the file itself; the others come from the templates it places.
    std::vector<LocalScope::IdMap> scopes{1};
    std::vector<std::shared_ptr<const Document>> documents;

    // Copies a compiled template in below `parent` (-1: a root); returns the index of its root.
    // Its id maps come along as new scopes; returns their first index through `firstScope`.
    int Append(const Blueprint& other, int parent, int& firstScope);
    // Sets a field, replacing an earlier value of the same field.
    void Assign(int component, FieldValue value);

    // Reads every value not yet checked into scratch space, verifying references and resource
    // paths, and that each component has the fields and companions its type requires; throws
    // ContentError.
    void Check(const TypeRegistry& registry, ContentLibrary* library);

    // Creates the objects inactive in `scene`, parented and filled, children set to their own
    // active flags. Returns them by index; the caller activates the roots.
    std::vector<GameObject*> Spawn(Scene& scene, const TypeRegistry& registry, ContentLibrary* library) const;

private:
    void CheckRequirements(const Part& part, const std::vector<std::vector<int>>& componentsOf) const;
};

}  // namespace rt
