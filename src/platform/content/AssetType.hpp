#pragma once
// A registered data-asset type: its content name, its fields, how to make an empty record and,
// when the type has rules across its fields, how to check a filled one.
#include "platform/content/FieldSet.hpp"

#include <memory>
#include <string>
#include <typeindex>

namespace rt {

class ReadContext;

class AssetType {
public:
    using Factory = std::shared_ptr<void> (*)();
    // Throws ContentError through the context when the record breaks a rule.
    using Validator = void (*)(const void* record, ReadContext& ctx);

    AssetType(std::string name, std::type_index type, Factory make, Validator validate = nullptr)
        : name_(std::move(name)), type_(type), make_(make), validate_(validate) {}

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    FieldSet& fields() { return fields_; }
    const FieldSet& fields() const { return fields_; }
    std::shared_ptr<void> Make() const { return make_(); }
    void Validate(const void* record, ReadContext& ctx) const {
        if (validate_) validate_(record, ctx);
    }

private:
    std::string name_;
    std::type_index type_;
    Factory make_;
    Validator validate_;
    FieldSet fields_;
};

}  // namespace rt
