/*
 * Keeps fields in a vector for ordered writing and a map from name to vector index for lookup.
 * Descriptions fill the set first through Add and Require; reading then dispatches each JSON
 * member to the field of that name.
 */
#include "platform/content/FieldSet.hpp"

#include "platform/content/ReadContext.hpp"

#include <stdexcept>

namespace rt {

void FieldSet::Add(std::unique_ptr<FieldInfo> field) {
    const std::string& name = field->name();
    if (byName_.contains(name)) throw std::logic_error("field '" + name + "' is described twice");
    // The size before the push is the index the new field gets, so this must precede push_back.
    byName_.emplace(name, fields_.size());
    fields_.push_back(std::move(field));
}

const FieldInfo* FieldSet::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : fields_[it->second].get();
}

void FieldSet::Require(std::string_view name) {
    const FieldInfo* field = Find(name);
    if (!field) throw std::logic_error("no field '" + std::string(name) + "' to require");
    // The raw pointer survives later Add calls, since vector growth moves the unique_ptrs and not
    // the fields they own.
    required_.push_back(field);
}

void FieldSet::ReadObject(void* target, const nlohmann::json& value, ReadContext& ctx, std::string_view owner,
                          std::string_view reserved) const {
    if (!value.is_object()) ctx.Expected("an object", value);
    for (const auto& [key, member] : value.items()) {
        if (key == reserved) continue;
        // Entered before the lookup so that an unknown field is reported at its own pointer.
        // Fields absent from the object keep the target's current values.
        ReadContext::Step step(ctx, key);
        const FieldInfo* field = Find(key);
        if (!field) ctx.Fail(UnknownField(key, owner));
        field->Read(target, member, ctx);
    }
}

nlohmann::json FieldSet::WriteObject(const void* target, WriteContext& ctx) const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& field : fields_) out[field->name()] = field->Write(target, ctx);
    return out;
}

std::string FieldSet::UnknownField(std::string_view key, std::string_view owner) const {
    std::string message = "unknown field '" + std::string(key) + "'";
    if (!owner.empty()) return message + " of " + std::string(owner);
    message += " (known fields:";
    for (const auto& field : fields_) message += " " + field->name();
    return message + ")";
}

}  // namespace rt
