/*
 * Tracks the file and JSON pointer of the value being read and turns any problem into a
 * ContentError carrying both. Nested Step objects lengthen the pointer on the way in and cut it
 * back on the way out, while type and asset lookups are forwarded to the registry and the library.
 */
#include "platform/content/ReadContext.hpp"

#include "platform/content/ContentError.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"

#include <stdexcept>

namespace rt {

namespace {
// JSON pointer escaping: "~" is "~0" and "/" is "~1".
void AppendEscaped(std::string& out, std::string_view key) {
    // One pass over the source keeps the "~" written for a "/" from being escaped again: "a/b~c"
    // becomes "a~1b~0c".
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
}
}  // namespace

ReadContext::ReadContext(const TypeRegistry& registry, ContentLibrary* library, std::string_view file,
                         std::string_view pointer)
    : registry_(registry), library_(library), file_(file), pointer_(pointer) {}

// Call it with no Step alive, as a Step would later resize the new pointer to a length taken from
// the old one. Scope and asset chain stay as they were.
void ReadContext::Reset(std::string_view file, std::string_view pointer) {
    file_ = file;
    pointer_.assign(pointer);
}

// Remembers the length before appending: from "/a", the key "b/c" gives "/a/b~1c", and the
// destructor cuts back to 2 characters.
ReadContext::Step::Step(ReadContext& ctx, std::string_view key) : ctx_(ctx), length_(ctx.pointer_.size()) {
    ctx_.pointer_ += '/';
    AppendEscaped(ctx_.pointer_, key);
}

ReadContext::Step::Step(ReadContext& ctx, std::size_t index) : ctx_(ctx), length_(ctx.pointer_.size()) {
    ctx_.pointer_ += '/';
    ctx_.pointer_ += std::to_string(index);
}

// Also runs while an exception unwinds; Fail has built its error from the full pointer by then.
// Steps must end in reverse order of creation.
ReadContext::Step::~Step() { ctx_.pointer_.resize(length_); }

void ReadContext::Fail(const std::string& problem) const {
    throw ContentError(std::string(file_), pointer_, problem);
}

void ReadContext::Expected(std::string_view what, const nlohmann::json& got) const {
    Fail("expected " + std::string(what) + ", got " + KindOf(got));
}

std::string ReadContext::KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        // Integer, unsigned and float values are separate JSON types that share this wording.
        default: return "a number";
    }
}

const EnumTable* ReadContext::FindEnum(std::type_index type) const { return registry_.FindEnum(type); }

const AssetType* ReadContext::FindAsset(std::type_index type) const { return registry_.FindAsset(type); }

std::string ReadContext::ComponentName(std::type_index type) const {
    const ComponentType* component = registry_.FindComponent(type);
    return component ? component->name() : std::string();
}

ContentLibrary& ReadContext::library() const {
    if (!library_) Fail("resource paths cannot be read here");
    return *library_;
}

std::shared_ptr<void> ReadContext::Asset(const AssetType& type, const std::string& path) const {
    return library().RequireAsset(type, path, *this);
}

std::shared_ptr<Prefab> ReadContext::Template(const std::string& path) const {
    return library().RequireTemplate(path, *this);
}

}  // namespace rt
