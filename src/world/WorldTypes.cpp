#include "world/WorldTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "world/PlayerStartPoint.hpp"
#include "world/PushObj.hpp"
#include "world/ZS_Camera.hpp"

void RegisterWorldTypes(rt::TypeRegistry& registry) {
    registry.Component<PlayerStartPoint>("PlayerStartPoint");
    registry.Component<ZS_Camera>("ZS_Camera");
    registry.Component<PushObj>("PushObj");
}
