#include "presentation/PresentationTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "presentation/Entity_Language.hpp"
#include "presentation/Sound.hpp"
#include "presentation/Sound_Foot.hpp"

void RegisterPresentationTypes(rt::TypeRegistry& registry) {
    registry.Asset<Entity_Language>("Entity_Language");
    registry.Component<Sound>("Sound");
    registry.Component<Sound_Foot>("Sound_Foot");
}
