#pragma once
// The serialized fields of one type, in declaration order, found by name, and what content must
// give the type: reference fields that may not stay unset, components its object must also have.
#include "platform/content/FieldInfo.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class ComponentType;

class FieldSet {
public:
    // A component the object must carry beside this type: its name in messages, and whether a
    // registered type is one.
    struct Companion {
        std::string name;
        bool (*is)(const ComponentType&);
    };

    // Throws std::logic_error when the name is already taken (a base and a subclass field clash).
    void Add(std::unique_ptr<FieldInfo> field);

    const FieldInfo* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<FieldInfo>>& all() const { return fields_; }

    // Content leaving the field unset or null is broken. Throws std::logic_error for no such field.
    void Require(std::string_view name);
    const std::vector<const FieldInfo*>& required() const { return required_; }
    void Accompany(Companion companion) { companions_.push_back(std::move(companion)); }
    const std::vector<Companion>& companions() const { return companions_; }

    // Reads every member of a JSON object but `reserved` into `target`. `owner` names the type in
    // messages; an empty name lists the known fields instead.
    void ReadObject(void* target, const nlohmann::json& value, ReadContext& ctx, std::string_view owner,
                    std::string_view reserved = {}) const;
    nlohmann::json WriteObject(const void* target, WriteContext& ctx) const;

    // The message for a member that is no field: names the owner or lists the fields.
    std::string UnknownField(std::string_view key, std::string_view owner) const;

private:
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::unordered_map<std::string, std::size_t> byName_;
    std::vector<const FieldInfo*> required_;
    std::vector<Companion> companions_;
};

}  // namespace rt
