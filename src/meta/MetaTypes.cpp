#include "meta/MetaTypes.hpp"

#include "meta/Menu.hpp"
#include "platform/content/TypeRegistry.hpp"

void RegisterMetaTypes(rt::TypeRegistry& registry) { registry.Component<Menu>("Menu"); }
