#include "world/WorldTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "world/CameraCtl.hpp"
#include "world/CameraSize.hpp"
#include "world/PlayerStartPoint.hpp"
#include "world/PushObj.hpp"
#include "world/ZS_Camera.hpp"

void RegisterWorldTypes(rt::TypeRegistry& registry) {
    registry.Component<CameraCtl>("CameraCtl");
    registry.Component<CameraSize>("CameraSize");
    registry.Component<PlayerStartPoint>("PlayerStartPoint");
    registry.Component<ZS_Camera>("ZS_Camera");

    registry.Component<PushObj>("PushObj");
}
