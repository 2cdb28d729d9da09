#pragma once
// A registered data-asset type: its content name, its fields and how to make an empty record.
#include "platform/content/FieldSet.hpp"

#include <memory>
#include <string>
#include <typeindex>

namespace rt {

class AssetType {
public:
    using Factory = std::shared_ptr<void> (*)();

    AssetType(std::string name, std::type_index type, Factory make)
        : name_(std::move(name)), type_(type), make_(make) {}

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    FieldSet& fields() { return fields_; }
    const FieldSet& fields() const { return fields_; }
    std::shared_ptr<void> Make() const { return make_(); }

private:
    std::string name_;
    std::type_index type_;
    Factory make_;
    FieldSet fields_;
};

}  // namespace rt
