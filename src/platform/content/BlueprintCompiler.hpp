#pragma once
// Turns one scene or template file into a checked Blueprint. Templates it places or is based on
// are loaded through the library and copied in, overrides applied on top.
#include "platform/content/Blueprint.hpp"
#include "platform/content/ReadContext.hpp"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class ContentLibrary;
class TypeRegistry;

class BlueprintCompiler {
public:
    BlueprintCompiler(const TypeRegistry& registry, ContentLibrary& library, std::shared_ptr<const Document> document);

    // {"objects": [entry, ...]}
    Blueprint CompileScene();
    // One entry; its root takes `defaultName` unless the file names it.
    Blueprint CompileTemplate(const std::string& defaultName);

private:
    int Entry(const nlohmann::json& entry, int parent, bool fileRoot);
    int PlainEntry(const nlohmann::json& entry, int parent);
    int InstanceEntry(const nlohmann::json& entry, int parent, bool fileRoot);
    void Override(const nlohmann::json& entry, int instanceScope, int instanceRoot, const std::string& templatePath);
    void Properties(const nlohmann::json& entry, int object);
    void Placement(const nlohmann::json& value, int object);
    void Additions(const nlohmann::json& entry, int object);
    void Components(const nlohmann::json& list, int object);
    void ComponentValues(const nlohmann::json& entry, int component, std::initializer_list<std::string_view> skip);
    // Refuses objects from `firstObject` on that sit deeper than content may nest.
    void CheckDepth(int firstObject);
    int FindComponent(int object, const ComponentType& type) const;
    void RegisterId(const nlohmann::json& entry, LocalScope::Target target);
    void AddId(const std::string& id, LocalScope::Target target);
    void AllowOnly(const nlohmann::json& entry, std::initializer_list<std::string_view> keys, std::string_view what);
    const nlohmann::json* Member(const nlohmann::json& entry, std::string_view key) const;
    std::string ReadString(const nlohmann::json& value);

    const TypeRegistry& registry_;
    ContentLibrary& library_;
    std::shared_ptr<const Document> document_;
    ReadContext ctx_;
    Blueprint blueprint_;
};

}  // namespace rt
