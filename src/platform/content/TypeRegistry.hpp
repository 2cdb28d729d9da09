#pragma once
// The component, data-asset and enumeration types content may name. Registration is explicit:
// each layer has one function that registers its types, e.g.
//
//   registry.Enum<UNITTYPE>("UNITTYPE", {{"Player", UNITTYPE::Player}, {"Zombie", UNITTYPE::Zombie}});
//   registry.Component<Manager>("Manager");     // fields from Manager::Describe
//   registry.Asset<UnitInfo>("UnitInfo");       // fields from UnitInfo::Describe
//
// A data asset with rules across its fields has `void Validate(rt::ReadContext&) const`, called
// once the record is filled; it reports a broken rule with ctx.Fail.
#include "platform/content/AssetType.hpp"
#include "platform/content/ComponentType.hpp"
#include "platform/content/EnumTable.hpp"
#include "platform/content/ReadContext.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rt {

class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Registering the same type under the same name again does nothing; any other clash of names
    // or types throws std::logic_error.
    template <class T>
    void Component(std::string name) {
        static_assert(std::is_base_of_v<rt::Component, T> && !std::is_same_v<T, Transform>);
        if (Known(components_, componentsByType_, name, typeid(T))) return;
        auto type = std::make_unique<ComponentType>(
            name, typeid(T),
            [](GameObject& object) -> rt::Component* { return object.AddComponent<T>(); },
            [](rt::Component& c) -> void* { return static_cast<T*>(&c); }, EnablerFor<T>(), [] { throw static_cast<T*>(nullptr); });
        DescribeInto<T>(type->fields());
        Reserve(type->fields(), {"component", "id"}, name);
        Insert(components_, componentsByType_, std::move(type));
    }

    template <class T>
    void Asset(std::string name) {
        static_assert(std::is_default_constructible_v<T>);
        if (Known(assets_, assetsByType_, name, typeid(T))) return;
        auto type = std::make_unique<AssetType>(
            name, typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }, ValidatorFor<T>());
        DescribeInto<T>(type->fields());
        Reserve(type->fields(), {"asset"}, name);
        Insert(assets_, assetsByType_, std::move(type));
    }

    template <class E>
        requires std::is_enum_v<E>
    void Enum(std::string name, std::initializer_list<std::pair<std::string_view, E>> members) {
        std::vector<std::pair<std::string, std::int64_t>> table;
        for (const auto& [member, value] : members) table.emplace_back(member, static_cast<std::int64_t>(value));
        AddEnum(typeid(E), EnumTable(std::move(name), std::move(table)));
    }

    // Null when not registered.
    const ComponentType* FindComponent(std::string_view name) const;
    const ComponentType* FindComponent(std::type_index type) const;
    const AssetType* FindAsset(std::string_view name) const;
    const AssetType* FindAsset(std::type_index type) const;
    const EnumTable* FindEnum(std::type_index type) const;

private:
    template <class T>
    static ComponentType::Enabler EnablerFor() {
        if constexpr (std::is_base_of_v<Behaviour, T>)
            return [](rt::Component& c, bool enabled) { static_cast<Behaviour&>(c).SetEnabled(enabled); };
        else
            return nullptr;
    }

    template <class T>
    static AssetType::Validator ValidatorFor() {
        if constexpr (requires(const T& record, ReadContext& ctx) { record.Validate(ctx); })
            return [](const void* record, ReadContext& ctx) { static_cast<const T*>(record)->Validate(ctx); };
        else
            return nullptr;
    }

    template <class Type>
    using ByName = std::unordered_map<std::string, std::unique_ptr<Type>>;
    template <class Type>
    using ByType = std::unordered_map<std::type_index, const Type*>;

    template <class Type>
    static bool Known(const ByName<Type>& byName, const ByType<Type>& byType, const std::string& name,
                      std::type_index type) {
        auto named = byName.find(name);
        auto typed = byType.find(type);
        if (named == byName.end() && typed == byType.end()) return false;
        if (named != byName.end() && typed != byType.end() && named->second.get() == typed->second) return true;
        ThrowClash(name);
    }

    template <class Type>
    static void Insert(ByName<Type>& byName, ByType<Type>& byType, std::unique_ptr<Type> type) {
        byType.emplace(type->type(), type.get());
        byName.emplace(type->name(), std::move(type));
    }

    [[noreturn]] static void ThrowClash(const std::string& name);
    // Entry keys of the file formats cannot double as field names.
    static void Reserve(const FieldSet& fields, std::initializer_list<std::string_view> keys, const std::string& type);
    void AddEnum(std::type_index type, EnumTable table);

    ByName<ComponentType> components_;
    ByType<ComponentType> componentsByType_;
    ByName<AssetType> assets_;
    ByType<AssetType> assetsByType_;
    std::unordered_map<std::type_index, EnumTable> enums_;
};

}  // namespace rt
