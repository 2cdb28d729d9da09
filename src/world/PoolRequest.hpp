#pragma once
// A stage object's requests for pooled objects by authored name. A name with no pool is broken
// content: said once per name (object and field), then skipped, however often it is asked for.
#include <glm/vec3.hpp>

#include <set>
#include <string>
#include <string_view>

namespace rt {
class Component;
class GameObject;
}  // namespace rt

class PoolRequest {
public:
    // The pool's object placed at pos and active, or null.
    rt::GameObject* Show(const rt::Component& owner, std::string_view field, const std::string& name,
                         const glm::vec3& pos);

private:
    std::set<std::string> told_;
};
