/*
 * Finds an id in the borrowed map; null when absent.
 */
#include "platform/content/LocalScope.hpp"

namespace rt {

const LocalScope::Target* LocalScope::Find(std::string_view id) const {
    auto it = ids_.find(std::string(id));
    return it == ids_.end() ? nullptr : &it->second;
}

}  // namespace rt
