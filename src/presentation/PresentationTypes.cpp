#include "presentation/PresentationTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "presentation/Entity_Language.hpp"

void RegisterPresentationTypes(rt::TypeRegistry& registry) { registry.Asset<Entity_Language>("Entity_Language"); }
