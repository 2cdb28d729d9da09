#pragma once
// One serialized field of a component, data asset or record: its content name and how to read,
// check and write it on an instance.
#include <nlohmann/json.hpp>

#include <string>

namespace rt {

class ReadContext;
class WriteContext;

class FieldInfo {
public:
    explicit FieldInfo(std::string name) : name_(std::move(name)) {}
    virtual ~FieldInfo() = default;
    FieldInfo(const FieldInfo&) = delete;
    FieldInfo& operator=(const FieldInfo&) = delete;

    const std::string& name() const { return name_; }

    // `owner` points at the registered type the field belongs to.
    virtual void Read(void* owner, const nlohmann::json& value, ReadContext& ctx) const = 0;
    // Reads into a scratch value: validates content before any object exists.
    virtual void Check(const nlohmann::json& value, ReadContext& ctx) const = 0;
    virtual nlohmann::json Write(const void* owner, WriteContext& ctx) const = 0;

private:
    std::string name_;
};

}  // namespace rt
