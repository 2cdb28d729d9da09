#include "world/WorldTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "world/PlayerStartPoint.hpp"

void RegisterWorldTypes(rt::TypeRegistry& registry) { registry.Component<PlayerStartPoint>("PlayerStartPoint"); }
