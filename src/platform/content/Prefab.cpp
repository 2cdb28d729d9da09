/*
 * Reads the blueprint's first object, so blueprint_ must already be set.
 */
#include "platform/content/Prefab.hpp"

#include "platform/content/Blueprint.hpp"

namespace rt {

const std::string& Prefab::name() const { return blueprint_->objects.front().name; }

}  // namespace rt
