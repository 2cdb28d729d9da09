#include "presentation/PresentationTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "presentation/Ctl_Button.hpp"
#include "presentation/Entity_Language.hpp"
#include "presentation/Localizing_GameObjectShow.hpp"
#include "presentation/ScreenBlur.hpp"
#include "presentation/Sound.hpp"
#include "presentation/Sound_Foot.hpp"
#include "presentation/ui_Text_Localization.hpp"

void RegisterPresentationTypes(rt::TypeRegistry& registry) {
    registry.Asset<Entity_Language>("Entity_Language");
    registry.Component<Ctl_Button>("Ctl_Button");
    registry.Component<ScreenBlur>("ScreenBlur");
    registry.Component<Sound>("Sound");
    registry.Component<Sound_Foot>("Sound_Foot");
    registry.Component<ui_Text_Localization>("ui_Text_Localization");
    registry.Component<Localizing_GameObjectShow>("Localizing_GameObjectShow");
}
