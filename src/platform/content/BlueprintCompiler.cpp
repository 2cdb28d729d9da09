/*
 * Walks the JSON of a scene or template and appends objects, components and field values to one
 * Blueprint. Entry sends each entry to PlainEntry, which adds a new object, or to InstanceEntry,
 * which copies in a compiled template and then changes the copy. Both finish through Properties
 * and Additions, and Additions calls Entry again for children, so a parent gets its index before
 * its children. Field values are stored as pointers into the document, and Check runs on them
 * after the whole walk. The ReadContext follows the current position through nested Steps, and the
 * code relies on its Fail and Expected not returning.
 */
#include "platform/content/BlueprintCompiler.hpp"

#include "platform/content/Codec.hpp"
#include "platform/content/ComponentType.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/NestingLimit.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/LayerMask.hpp"

#include <algorithm>

namespace rt {

namespace {
using Json = nlohmann::json;
using Step = ReadContext::Step;

const std::initializer_list<std::string_view> kObjectKeys = {"id",     "name",      "tag",       "layer",
                                                                 "active", "transform", "components", "children"};
// An entry with "prefab" may use these keys. "overrides" is accepted here alone, since a plain
// object has no template content to change.
const std::initializer_list<std::string_view> kInstanceKeys = {
    "prefab", "id", "name", "tag", "layer", "active", "transform", "components", "children", "overrides"};
// There is no "id" here because an override changes an object that already exists. Overrides aimed
// at a component do not use this list; their keys are matched against the component's fields.
const std::initializer_list<std::string_view> kObjectOverrideKeys = {"target", "name",      "tag",        "layer",
                                                                         "active", "transform", "components", "children"};

bool Contains(std::initializer_list<std::string_view> keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string Listed(std::initializer_list<std::string_view> keys) {
    std::string out;
    for (std::string_view key : keys) out += (out.empty() ? "" : ", ") + std::string(key);
    return out;
}
}  // namespace

// The context is built from document_, not from the parameter, which has been moved from by then.
// This works because document_ is declared before ctx_ in the class.
BlueprintCompiler::BlueprintCompiler(const TypeRegistry& registry, ContentLibrary& library,
                                     std::shared_ptr<const Document> document)
    : registry_(registry), library_(library), document_(std::move(document)), ctx_(registry, &library, document_->file) {
    // Field values point into this document's JSON, so the blueprint holds a share in it and keeps
    // those pointers valid after the compiler is gone.
    blueprint_.documents.push_back(document_);
}

Blueprint BlueprintCompiler::CompileScene() {
    const Json& root = document_->root;
    if (!root.is_object()) ctx_.Expected("a scene object {\"objects\": [...]}", root);
    AllowOnly(root, {"objects"}, "a scene");
    if (const Json* objects = Member(root, "objects")) {
        Step step(ctx_, "objects");
        if (!objects->is_array()) ctx_.Expected("an array of objects", *objects);
        for (std::size_t i = 0; i < objects->size(); ++i) {
            Step item(ctx_, i);
            Entry((*objects)[i], -1, false);
        }
    }
    // Checking waits until each entry has been read, so a field may refer to an id that appears
    // further down the file. The move on return empties blueprint_, so a compiler is good for one
    // compile.
    blueprint_.Check(registry_, &library_);
    return std::move(blueprint_);
}

Blueprint BlueprintCompiler::CompileTemplate(const std::string& defaultName) {
    const Json& root = document_->root;
    const int index = Entry(root, -1, true);
    // Runs after Entry, so the default also replaces a name copied from a base template when this
    // file's root has no "name" of its own.
    if (!root.contains("name")) blueprint_.objects[static_cast<std::size_t>(index)].name = defaultName;
    blueprint_.Check(registry_, &library_);
    return std::move(blueprint_);
}

// The presence of "prefab" decides the kind of entry. fileRoot is true just for the root of a
// template file and matters to instances alone, where it lets the file take over its base's ids.
int BlueprintCompiler::Entry(const Json& entry, int parent, bool fileRoot) {
    if (!entry.is_object()) ctx_.Expected("an object entry", entry);
    return entry.contains("prefab") ? InstanceEntry(entry, parent, fileRoot) : PlainEntry(entry, parent);
}

int BlueprintCompiler::PlainEntry(const Json& entry, int parent) {
    AllowOnly(entry, kObjectKeys, "an object");
    const int index = static_cast<int>(blueprint_.objects.size());
    // A root has depth 0 and a child one more than its parent, so a grandchild of a root gets 2.
    const int depth = parent < 0 ? 0 : blueprint_.objects[static_cast<std::size_t>(parent)].depth + 1;
    blueprint_.objects.push_back(Blueprint::Object{.name = "GameObject", .parent = parent, .depth = depth});
    // Checked before Additions goes down into the children, which also bounds the recursion
    // through Entry.
    CheckDepth(index);
    RegisterId(entry, {index, -1});
    Properties(entry, index);
    Additions(entry, index);
    return index;
}

int BlueprintCompiler::InstanceEntry(const Json& entry, int parent, bool fileRoot) {
    AllowOnly(entry, kInstanceKeys, "a template instance");
    std::string path;
    std::shared_ptr<Prefab> prefab;
    {
        Step step(ctx_, "prefab");
        // Indexing a const JSON object requires the key to exist; Entry has already established
        // that.
        path = ReadString(entry["prefab"]);
        prefab = library_.RequireTemplate(path, ctx_);
        // A template that is not ready is still being compiled, so meeting it here means the chain
        // of templates has come back to itself. This must come before its blueprint is used below.
        if (!prefab->ready()) ctx_.Fail("template '" + path + "' contains itself");
    }
    int scope = 0;
    const int root = blueprint_.Append(prefab->blueprint(), parent, scope);
    // The copy may bring a whole subtree, so the check runs from its root to the end of the list.
    // A template that fits at the top level can still be too deep under this parent.
    CheckDepth(root);

    // The template's own ids are reachable as "<instance id>/<id>"; a template based on another
    // one sees the base's ids as its own.
    const Json* id = Member(entry, "id");
    // An instance with neither an id nor the file root's place adds nothing to the file's ids; its
    // inner ids then serve overrides only. With id "door", an inner "hinge" becomes "door/hinge".
    // A file root without an id gets an empty prefix, so "hinge" stays "hinge" and clashes with an
    // entry of that id in this file.
    if (id || fileRoot) {
        RegisterId(entry, {root, -1});
        const std::string prefix = id ? ReadString(*id) + "/" : std::string();
        Step step(ctx_, id ? "id" : "prefab");
        // AddId inserts into scope 0 while this loop reads the template's own scope, so the map
        // being walked does not change.
        for (const auto& [inner, target] : blueprint_.scopes[static_cast<std::size_t>(scope)])
            AddId(prefix + inner, target);
    }

    // The instance's own properties come first, then the overrides, then the additions. An
    // override of the root therefore wins over the instance entry, and overrides are applied
    // before the components and children listed on the instance exist.
    Properties(entry, root);
    if (const Json* overrides = Member(entry, "overrides")) {
        Step step(ctx_, "overrides");
        if (!overrides->is_array()) ctx_.Expected("an array of overrides", *overrides);
        for (std::size_t i = 0; i < overrides->size(); ++i) {
            Step item(ctx_, i);
            Override((*overrides)[i], scope, root, path);
        }
    }
    Additions(entry, root);
    return root;
}

void BlueprintCompiler::Override(const Json& entry, int instanceScope, int instanceRoot, const std::string& templatePath) {
    if (!entry.is_object()) ctx_.Expected("an override object", entry);
    // Without a "target" the override applies to the root object of the instance. A component
    // index of -1 means that the target is an object.
    LocalScope::Target target{instanceRoot, -1};
    if (const Json* targetId = Member(entry, "target")) {
        Step step(ctx_, "target");
        const std::string id = ReadString(*targetId);
        // Ids are looked up as the template knows them, without the instance's prefix, so
        // overrides also work on an instance that has no id.
        const auto& ids = blueprint_.scopes[static_cast<std::size_t>(instanceScope)];
        auto found = ids.find(id);
        if (found == ids.end()) ctx_.Fail("template '" + templatePath + "' has nothing with id '" + id + "'");
        target = found->second;
    }
    if (const Json* typeName = Member(entry, "component")) {
        Step step(ctx_, "component");
        const std::string name = ReadString(*typeName);
        const ComponentType* type = registry_.FindComponent(name);
        if (!type) ctx_.Fail("unknown component type '" + name + "'");
        // A target id may already lead to a component, and then "component" merely confirms its
        // type. If it leads to an object, the type picks the component on that object.
        if (target.component >= 0) {
            if (blueprint_.components[static_cast<std::size_t>(target.component)].type != type)
                ctx_.Fail("the target is a " + blueprint_.components[static_cast<std::size_t>(target.component)].type->name() +
                          ", not a " + name);
        } else {
            target.component = FindComponent(target.object, *type);
            if (target.component < 0) ctx_.Fail("the target object has no " + name + " component");
        }
    }
    // Reached with a component either from the id or from the type. The remaining keys are then
    // field names, so a key such as "transform" is refused unless the type has such a field.
    if (target.component >= 0) {
        ComponentValues(entry, target.component, {"target", "component"});
        return;
    }
    AllowOnly(entry, kObjectOverrideKeys, "an object override");
    Properties(entry, target.object);
    Additions(entry, target.object);
}

// Writes just the members that are present. On a copied template the others keep the template's
// values, and on a new object they keep the defaults.
void BlueprintCompiler::Properties(const Json& entry, int object) {
    Blueprint::Object& plan = blueprint_.objects[static_cast<std::size_t>(object)];
    if (const Json* name = Member(entry, "name")) {
        Step step(ctx_, "name");
        plan.name = ReadString(*name);
    }
    if (const Json* tag = Member(entry, "tag")) {
        Step step(ctx_, "tag");
        plan.tag = ReadString(*tag);
    }
    if (const Json* layer = Member(entry, "layer")) {
        Step step(ctx_, "layer");
        if (layer->is_string()) {
            // A negative result marks an unknown layer name.
            plan.layer = LayerMask::NameToLayer(layer->get<std::string>());
            if (plan.layer < 0) ctx_.Fail("expected a layer name or a number 0..31, got '" + layer->get<std::string>() + "'");
        } else {
            if (!layer->is_number()) ctx_.Expected("a layer name or a number 0..31", *layer);
            // Numbers go through ReadInteger, so 5 and 5.0 both pass while 5.5 and 32 fail.
            plan.layer = static_cast<int>(codec::ReadInteger(*layer, ctx_, 0, LayerMask::kLayerCount - 1));
        }
    }
    if (const Json* active = Member(entry, "active")) {
        Step step(ctx_, "active");
        Codec<bool>::Read(*active, plan.active, ctx_);
    }
    if (const Json* placement = Member(entry, "transform")) {
        Step step(ctx_, "transform");
        Placement(*placement, object);
    }
}

// Each part is optional and replaces just itself: an override giving only "position" leaves the
// template's rotation and scale in place.
void BlueprintCompiler::Placement(const Json& value, int object) {
    if (!value.is_object()) ctx_.Expected("an object with position, rotation and scale", value);
    AllowOnly(value, {"position", "rotation", "scale"}, "a transform");
    Blueprint::Object& plan = blueprint_.objects[static_cast<std::size_t>(object)];
    if (const Json* position = Member(value, "position")) {
        Step step(ctx_, "position");
        Codec<glm::vec3>::Read(*position, plan.position, ctx_);
    }
    if (const Json* rotation = Member(value, "rotation")) {
        Step step(ctx_, "rotation");
        Codec<glm::quat>::Read(*rotation, plan.rotation, ctx_);
    }
    if (const Json* scale = Member(value, "scale")) {
        Step step(ctx_, "scale");
        Codec<glm::vec3>::Read(*scale, plan.scale, ctx_);
    }
}

// Adds to what the object already has, so components and children of a copied template stay and
// new ones follow them.
void BlueprintCompiler::Additions(const Json& entry, int object) {
    if (const Json* components = Member(entry, "components")) {
        Step step(ctx_, "components");
        Components(*components, object);
    }
    if (const Json* children = Member(entry, "children")) {
        Step step(ctx_, "children");
        if (!children->is_array()) ctx_.Expected("an array of objects", *children);
        for (std::size_t i = 0; i < children->size(); ++i) {
            Step item(ctx_, i);
            Entry((*children)[i], object, false);
        }
    }
}

void BlueprintCompiler::Components(const Json& list, int object) {
    if (!list.is_array()) ctx_.Expected("an array of components", list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Step item(ctx_, i);
        const Json& entry = list[i];
        if (!entry.is_object()) ctx_.Expected("a component object", entry);
        const Json* typeName = Member(entry, "component");
        if (!typeName) ctx_.Fail("expected a \"component\" member naming the component type");
        const ComponentType* type = nullptr;
        {
            // This step ends with its block, so the pointer stored below names the component entry
            // itself, not its "component" member.
            Step step(ctx_, "component");
            const std::string name = ReadString(*typeName);
            type = registry_.FindComponent(name);
            if (!type) ctx_.Fail("unknown component type '" + name + "'");
        }
        const int index = static_cast<int>(blueprint_.components.size());
        blueprint_.components.push_back(Blueprint::Part{.object = object,
                                                        .type = type,
                                                        .enabled = true,
                                                        .fields = {},
                                                        .document = document_.get(),
                                                        .pointer = ctx_.pointer()});
        // Registers the id with both indices, so a reference by this id leads to the component and
        // not just to its object.
        RegisterId(entry, {object, index});
        ComponentValues(entry, index, {"component", "id"});
    }
}

// Shared by new components and overrides; skip lists the keys that the caller has already dealt
// with. The reference to the part stays valid because nothing is added to the component list in
// this loop.
void BlueprintCompiler::ComponentValues(const Json& entry, int component, std::initializer_list<std::string_view> skip) {
    Blueprint::Part& part = blueprint_.components[static_cast<std::size_t>(component)];
    for (const auto& [key, value] : entry.items()) {
        if (Contains(skip, key)) continue;
        Step step(ctx_, key);
        const FieldInfo* field = part.type->fields().Find(key);
        // A field named "enabled" that the type declares itself takes precedence over the built-in
        // flag.
        if (!field && key == "enabled") {
            if (!part.type->canDisable()) ctx_.Fail(part.type->name() + " has no enabled flag");
            Codec<bool>::Read(value, part.enabled, ctx_);
            continue;
        }
        if (!field) ctx_.Fail(part.type->fields().UnknownField(key, part.type->name()));
        // The scope is 0 even when the component came from a template, because the value is
        // written in this file and its references use this file's ids.
        blueprint_.Assign(component, Blueprint::FieldValue{field, &value, document_.get(), ctx_.pointer(), 0});
    }
}

// Depth counts from 0, so the deepest object accepted has depth kDeepestNesting - 1.
void BlueprintCompiler::CheckDepth(int firstObject) {
    for (std::size_t i = static_cast<std::size_t>(firstObject); i < blueprint_.objects.size(); ++i)
        if (blueprint_.objects[i].depth >= kDeepestNesting) ctx_.Fail(NestedTooDeep("objects"));
}

// Returns the first match in list order, or -1. If an object has two components of one type, an
// override by type reaches the first; the second needs its own id as target.
int BlueprintCompiler::FindComponent(int object, const ComponentType& type) const {
    for (std::size_t i = 0; i < blueprint_.components.size(); ++i)
        if (blueprint_.components[i].object == object && blueprint_.components[i].type == &type)
            return static_cast<int>(i);
    return -1;
}

void BlueprintCompiler::RegisterId(const Json& entry, LocalScope::Target target) {
    const Json* id = Member(entry, "id");
    if (!id) return;
    Step step(ctx_, "id");
    const std::string text = ReadString(*id);
    // The slash is reserved for joining instance and inner ids, so a written id cannot collide
    // with a joined one such as "door/hinge".
    if (text.empty() || text.find('/') != std::string::npos) ctx_.Fail("expected a non-empty id without '/', got '" + text + "'");
    AddId(text, target);
}

void BlueprintCompiler::AddId(const std::string& id, LocalScope::Target target) {
    // emplace leaves an existing entry untouched and reports false, so a second use of an id is an
    // error and does not redirect the first.
    if (!blueprint_.scopes[0].emplace(id, target).second) ctx_.Fail("duplicate local id '" + id + "'");
}

void BlueprintCompiler::AllowOnly(const Json& entry, std::initializer_list<std::string_view> keys, std::string_view what) {
    for (const auto& [key, value] : entry.items()) {
        if (Contains(keys, key)) continue;
        // Steps onto the offending key so that the error points at it and not at the enclosing
        // entry.
        Step step(ctx_, key);
        ctx_.Fail("unknown key '" + key + "' in " + std::string(what) + " (expected " + Listed(keys) + ")");
    }
}

// Returns a pointer into the document, or null when the key is absent. A member written as JSON
// null counts as present and is left to the caller's type check.
const Json* BlueprintCompiler::Member(const Json& entry, std::string_view key) const {
    auto it = entry.find(key);
    return it == entry.end() ? nullptr : &*it;
}

std::string BlueprintCompiler::ReadString(const Json& value) {
    std::string text;
    Codec<std::string>::Read(value, text, ctx_);
    return text;
}

}  // namespace rt
