/*
 * Looks the name up in the pool table before asking for an object, so an unknown name ends in
 * null.
 */
#include "world/PoolRequest.hpp"

#include "platform/scene/Component.hpp"
#include "world/PoolManager.hpp"

#include <spdlog/spdlog.h>

rt::GameObject* PoolRequest::Show(const rt::Component& owner, std::string_view field, const std::string& name,
                                  const glm::vec3& pos) {
    PoolManager* pools = PoolManager::Instance();
    if (pools->PoolDic.contains(name)) return pools->Show_ObjectPool_Go(name, pos);
    // insert answers true only for a name not yet in the set.
    if (told_.insert(name).second)
        spdlog::error("'{}' {}: no pool '{}'; nothing is shown for it", owner.name(), field, name);
    return nullptr;
}
