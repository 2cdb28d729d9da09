/*
 * Answers references with the ids given earlier through Name, and data assets with their library
 * paths; either lookup throws instead of returning a placeholder for a target it does not know.
 */
#include "platform/content/WriteContext.hpp"

#include "platform/content/ContentLibrary.hpp"

#include <stdexcept>

namespace rt {

const std::string& WriteContext::IdOf(const GameObject* object) const { return Lookup(object); }

const std::string& WriteContext::IdOf(const Component* component) const { return Lookup(component); }

const std::string& WriteContext::Lookup(const void* key) const {
    auto it = ids_.find(key);
    if (it == ids_.end()) throw std::invalid_argument("a reference points outside the objects being written");
    return it->second;
}

const std::string& WriteContext::PathOf(const void* asset) const {
    // Without a library no asset has a path, so each one is refused.
    const std::string* path = library_ ? library_->PathOf(asset) : nullptr;
    if (!path) throw std::invalid_argument("a data asset that was not loaded from a file cannot be written");
    return *path;
}

}  // namespace rt
