/*
 * Holds the plan of an object tree as flat lists that refer to each other by index, and merges,
 * checks and builds such plans. Append copies another plan in and shifts its indices, and Assign
 * overrides single field values. Check tests values and requirements without making any object;
 * Spawn then builds the real ones from the same lists. Both resolve ids through the scope each
 * value carries, so a value keeps the ids it was written with after a merge. Parents must come
 * before their children in the object list.
 */
#include "platform/content/Blueprint.hpp"

#include "platform/content/ComponentType.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/FieldInfo.hpp"
#include "platform/content/ReadContext.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include <algorithm>

namespace rt {

int Blueprint::Append(const Blueprint& other, int parent, int& firstScope) {
    const int objectOffset = static_cast<int>(objects.size());
    const int componentOffset = static_cast<int>(components.size());
    firstScope = static_cast<int>(scopes.size());
    // Copied roots sit one level below the given parent: under a parent of depth 2 they get depth
    // 3, and their children 4. A negative parent leaves them as roots.
    const int below = parent < 0 ? 0 : objects[static_cast<std::size_t>(parent)].depth + 1;
    for (Object object : other.objects) {
        // With four objects already here, a copied child whose parent was 0 now points to 4.
        object.parent = object.parent < 0 ? parent : object.parent + objectOffset;
        object.depth += below;
        objects.push_back(std::move(object));
    }
    for (Part part : other.components) {
        part.object += objectOffset;
        // Scopes are appended in the same order further down, so adding the first new index keeps
        // each value with its own id table.
        for (FieldValue& value : part.fields) value.scope += firstScope;
        components.push_back(std::move(part));
    }
    for (const LocalScope::IdMap& ids : other.scopes) {
        // A negative component index marks a target without a component and must stay -1, since
        // adding the offset could turn it into a valid index.
        LocalScope::IdMap& moved = scopes.emplace_back();
        for (const auto& [id, target] : ids)
            moved.emplace(id, LocalScope::Target{target.object + objectOffset,
                                                 target.component < 0 ? -1 : target.component + componentOffset});
    }
    for (const auto& document : other.documents)
        if (std::find(documents.begin(), documents.end(), document) == documents.end()) documents.push_back(document);
    return objectOffset;
}

void Blueprint::Assign(int component, FieldValue value) {
    auto& fields = components[static_cast<std::size_t>(component)].fields;
    // A field holds at most one value per component: a newer one replaces the older in its place,
    // so it is read at the same point as before.
    auto same = std::find_if(fields.begin(), fields.end(), [&](const FieldValue& f) { return f.field == value.field; });
    if (same != fields.end())
        *same = std::move(value);
    else
        fields.push_back(std::move(value));
}

void Blueprint::Check(const TypeRegistry& registry, ContentLibrary* library) {
    // Check has no live objects, so ids are resolved against component types and against the list
    // of components on each object.
    std::vector<const ComponentType*> types;
    std::vector<std::vector<int>> componentsOf(objects.size());
    for (std::size_t i = 0; i < components.size(); ++i) {
        types.push_back(components[i].type);
        componentsOf[static_cast<std::size_t>(components[i].object)].push_back(static_cast<int>(i));
    }
    std::vector<LocalScope> locals;
    locals.reserve(scopes.size());
    for (const auto& ids : scopes) locals.emplace_back(ids, types, componentsOf);

    ReadContext ctx(registry, library, {});
    for (Part& part : components) {
        for (FieldValue& value : part.fields) {
            // The mark is copied along with a value, so values merged from a checked plan are not
            // checked again.
            if (value.checked) continue;
            ctx.Reset(value.document->file, value.pointer);
            // Set for each value, because overrides can leave one component with values from
            // different scopes.
            ctx.SetScope(&locals[static_cast<std::size_t>(value.scope)]);
            value.field->Check(*value.value, ctx);
            // Reached only if the check did not throw, so a rejected value stays unmarked.
            value.checked = true;
        }
    }
    // Runs over all components each time, even when their values were checked before, since a
    // merge or an override can change what is present.
    for (const Part& part : components) CheckRequirements(part, componentsOf);
}

void Blueprint::CheckRequirements(const Part& part, const std::vector<std::vector<int>>& componentsOf) const {
    const FieldSet& fields = part.type->fields();
    if (fields.required().empty() && fields.companions().empty()) return;
    const std::string file = part.document ? part.document->file : std::string();
    const std::string owner = "object '" + objects[static_cast<std::size_t>(part.object)].name + "': " + part.type->name();
    for (const FieldInfo* field : fields.required()) {
        // An explicit null counts as not set, so an override with null can make a required field
        // fail here.
        const bool set = std::any_of(part.fields.begin(), part.fields.end(),
                                     [&](const FieldValue& v) { return v.field == field && !v.value->is_null(); });
        if (!set) throw ContentError(file, part.pointer, owner + " needs its field " + field->name() + " set");
    }
    const auto& beside = componentsOf[static_cast<std::size_t>(part.object)];
    for (const FieldSet::Companion& companion : fields.companions()) {
        const bool found = std::any_of(beside.begin(), beside.end(), [&](int i) {
            return companion.is(*components[static_cast<std::size_t>(i)].type);
        });
        if (!found) throw ContentError(file, part.pointer, owner + " needs a " + companion.name + " on the same object");
    }
}

// Works in passes: all objects, then all components, then field values, then activation. The
// result lists the objects in plan order, so an index into the plan also fits the result.
std::vector<GameObject*> Blueprint::Spawn(Scene& scene, const TypeRegistry& registry, ContentLibrary* library) const {
    std::vector<GameObject*> made;
    made.reserve(objects.size());
    try {
        for (const Object& plan : objects) {
            GameObject* object = GameObject::Create(plan.name, scene, false);
            object->SetTag(plan.tag);
            object->SetLayer(plan.layer);
            Transform* transform = object->transform();
            // The parent is looked up among the objects already made, which is why it has to come
            // earlier in the plan. The local position, rotation and scale are written after
            // parenting, so they hold relative to the new parent.
            if (plan.parent >= 0) transform->SetParent(made[static_cast<std::size_t>(plan.parent)]->transform(), false);
            transform->SetLocalPositionAndRotation(plan.position, plan.rotation);
            transform->SetLocalScale(plan.scale);
            made.push_back(object);
        }

        // Every component exists before the first field is read, so a field can refer to one that
        // comes later in the plan. The two lists run parallel to the plan's components.
        std::vector<Component*> parts;
        std::vector<void*> instances;
        parts.reserve(components.size());
        instances.reserve(components.size());
        for (const Part& part : components) {
            Component* added = part.type->AddTo(*made[static_cast<std::size_t>(part.object)]);
            parts.push_back(added);
            instances.push_back(part.type->InstanceOf(*added));
        }

        std::vector<LocalScope> locals;
        locals.reserve(scopes.size());
        for (const auto& ids : scopes) locals.emplace_back(ids, made, parts);
        ReadContext ctx(registry, library, {});
        for (std::size_t i = 0; i < components.size(); ++i) {
            for (const FieldValue& value : components[i].fields) {
                ctx.Reset(value.document->file, value.pointer);
                ctx.SetScope(&locals[static_cast<std::size_t>(value.scope)]);
                value.field->Read(instances[i], *value.value, ctx);
            }
            // Done after this component's own fields are read, so the plan's disabled state is
            // applied last.
            if (!components[i].enabled) components[i].type->SetEnabled(*parts[i], false);
        }

        // Children are switched on only when all fields are filled. Roots are left as they were
        // created, even if the plan marks them active, so activating them is up to the caller.
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i].parent >= 0 && objects[i].active) made[i]->SetActive(true);
    } catch (...) {
        // Nothing half-built stays behind: the roots take their children with them.
        for (std::size_t i = 0; i < made.size(); ++i)
            if (objects[i].parent < 0) DestroyImmediate(made[i]);
        throw;
    }
    return made;
}

}  // namespace rt
