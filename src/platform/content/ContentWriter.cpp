/*
 * Walks object hierarchies twice to turn them into JSON. The first pass gives every object and
 * component other than transforms an id in a shared WriteContext; the second builds the entries,
 * with field values written through the registered type of each component. The order matters
 * because a field may refer to an object that is written later, or to one below another root.
 */
#include "platform/content/ContentWriter.hpp"

#include "platform/content/Codec.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/content/WriteContext.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <typeinfo>

namespace rt {

namespace {
// Transforms are left out of the component list and its ids; their values go into the entry's own
// "transform" member.
bool IsTransform(const Component& component) { return dynamic_cast<const Transform*>(&component) != nullptr; }
}  // namespace

// Wraps the object as a scene of one root and takes out the single entry.
nlohmann::json ContentWriter::Write(const GameObject& root) const { return WriteScene({&root})["objects"][0]; }

nlohmann::json ContentWriter::WriteScene(const std::vector<const GameObject*>& roots) const {
    WriteContext ctx(library_);
    int objects = 0;
    int components = 0;
    for (const GameObject* root : roots) NameAll(*root, ctx, objects, components);
    nlohmann::json entries = nlohmann::json::array();
    for (const GameObject* root : roots) entries.push_back(Entry(*root, ctx));
    return {{"objects", std::move(entries)}};
}

// Numbers parents before children, depth first: a root o0 whose first child has a child of its own
// gives o1, o2, and then o3 for the second child. The counters are references so that numbering
// runs on across branches and roots.
void ContentWriter::NameAll(const GameObject& object, WriteContext& ctx, int& objects, int& components) const {
    ctx.Name(&object, fmt::format("o{}", objects++));
    for (const auto& component : object.components())
        if (!IsTransform(*component)) ctx.Name(component.get(), fmt::format("c{}", components++));
    const Transform& transform = *object.transform();
    for (int i = 0; i < transform.childCount(); ++i) NameAll(*transform.GetChild(i)->gameObject(), ctx, objects, components);
}

nlohmann::json ContentWriter::Entry(const GameObject& object, WriteContext& ctx) const {
    const Transform& transform = *object.transform();
    nlohmann::json entry = {
        {"id", ctx.IdOf(&object)},
        {"name", object.name()},
        {"tag", object.tag()},
        {"layer", object.layer()},
        {"active", object.activeSelf()},
        {"transform",
         {{"position", Codec<glm::vec3>::Write(transform.localPosition(), ctx)},
          {"rotation", Codec<glm::quat>::Write(transform.localRotation(), ctx)},
          {"scale", Codec<glm::vec3>::Write(transform.localScale(), ctx)}}},
    };
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.components()) {
        if (IsTransform(*component)) continue;
        // typeid on the dereferenced component yields its dynamic type, so a derived class needs a
        // registration of its own.
        const ComponentType* type = registry_.FindComponent(std::type_index(typeid(*component)));
        if (!type) throw std::invalid_argument(object.name() + " has a component of an unregistered type");
        nlohmann::json written = type->fields().WriteObject(type->InstanceOf(*component), ctx);
        // Set after the fields are written, so these two members win over fields of the same name.
        written["component"] = type->name();
        written["id"] = ctx.IdOf(component.get());
        // The cast relies on only Behaviours being registered with an enabler. A type that has its
        // own "enabled" field has already written it.
        if (type->canDisable() && !type->fields().Find("enabled"))
            written["enabled"] = static_cast<const Behaviour&>(*component).enabled();
        components.push_back(std::move(written));
    }
    if (!components.empty()) entry["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < transform.childCount(); ++i) children.push_back(Entry(*transform.GetChild(i)->gameObject(), ctx));
    if (!children.empty()) entry["children"] = std::move(children);
    return entry;
}

}  // namespace rt
