/*
 * Answers lookups of components, assets and enumerations by name or C++ type, giving null for what
 * is not registered. Registration conflicts are programming errors and throw std::logic_error,
 * unlike content problems.
 */
#include "platform/content/TypeRegistry.hpp"

#include <stdexcept>

namespace rt {

namespace {
// Serves maps whose values are pointers or smart pointers, returning the plain address of the
// pointee. The key is converted to the map's own type, so a string_view can search by name.
template <class Map, class Key>
auto Lookup(const Map& map, const Key& key) -> decltype(&*map.begin()->second) {
    auto it = map.find(typename Map::key_type(key));
    return it == map.end() ? nullptr : &*it->second;
}
}  // namespace

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const { return Lookup(components_, name); }

const ComponentType* TypeRegistry::FindComponent(std::type_index type) const { return Lookup(componentsByType_, type); }

const AssetType* TypeRegistry::FindAsset(std::string_view name) const { return Lookup(assets_, name); }

const AssetType* TypeRegistry::FindAsset(std::type_index type) const { return Lookup(assetsByType_, type); }

const EnumTable* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    // Enum tables are stored by value, so Lookup, which dereferences the mapped value, does not
    // fit here.
    return it == enums_.end() ? nullptr : &it->second;
}

void TypeRegistry::ThrowClash(const std::string& name) {
    throw std::logic_error("type name '" + name + "' or its type is already registered differently");
}

void TypeRegistry::Reserve(const FieldSet& fields, std::initializer_list<std::string_view> keys,
                           const std::string& type) {
    for (std::string_view key : keys)
        if (fields.Find(key))
            throw std::logic_error(type + " describes a field '" + std::string(key) + "', a name content files reserve");
}

void TypeRegistry::AddEnum(std::type_index type, EnumTable table) {
    // The table is copied in so that it can still be compared and named afterwards. Registering a
    // type again is harmless if name and members match, in the same order; otherwise it throws.
    auto [it, inserted] = enums_.emplace(type, table);
    if (!inserted && !(it->second == table)) ThrowClash(table.name());
}

}  // namespace rt
