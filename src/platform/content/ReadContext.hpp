#pragma once
// Where a value is being read from, and what it may refer to. Codecs report problems through it
// so every message names the file, the JSON pointer of the value and what was expected.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace rt {

class AssetType;
class ContentLibrary;
class EnumTable;
class LocalScope;
class Prefab;
class TypeRegistry;

class ReadContext {
public:
    // `file` must outlive the context; `library` may be null where nothing is loaded by path.
    ReadContext(const TypeRegistry& registry, ContentLibrary* library, std::string_view file,
                std::string_view pointer = {});

    std::string_view file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    // Moves to another value, keeping the buffers (one context serves a whole instance).
    void Reset(std::string_view file, std::string_view pointer);

    // The data assets whose fields are being read, innermost first: records that hold each other
    // in a loop would never be freed, so a path met again here is refused.
    struct AssetLink {
        const std::string& path;
        const AssetLink* outer;
    };
    const AssetLink* assetChain() const { return assetChain_; }
    void SetAssetChain(const AssetLink* chain) { assetChain_ = chain; }

    // The objects and components local ids refer to; null where a file has none (data assets).
    const LocalScope* scope() const { return scope_; }
    void SetScope(const LocalScope* scope) { scope_ = scope; }

    // Appends one step to the pointer for its lifetime.
    class Step {
    public:
        Step(ReadContext& ctx, std::string_view key);
        Step(ReadContext& ctx, std::size_t index);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        ReadContext& ctx_;
        std::size_t length_;
    };

    [[noreturn]] void Fail(const std::string& problem) const;
    // "expected <what>, got <kind of value>".
    [[noreturn]] void Expected(std::string_view what, const nlohmann::json& got) const;

    // Registered names of an enumeration and the data-asset type of a record type, or null.
    const EnumTable* FindEnum(std::type_index type) const;
    const AssetType* FindAsset(std::type_index type) const;
    // The registered name of a component type, or empty.
    std::string ComponentName(std::type_index type) const;

    // A data asset or template named by resource path; a missing file or another type is an error here.
    std::shared_ptr<void> Asset(const AssetType& type, const std::string& path) const;
    std::shared_ptr<Prefab> Template(const std::string& path) const;

    // "a string", "an array", "the number 2.5" ...
    static std::string KindOf(const nlohmann::json& value);

private:
    ContentLibrary& library() const;

    const TypeRegistry& registry_;
    ContentLibrary* library_;
    std::string_view file_;
    std::string pointer_;
    const LocalScope* scope_ = nullptr;
    const AssetLink* assetChain_ = nullptr;
};

}  // namespace rt
