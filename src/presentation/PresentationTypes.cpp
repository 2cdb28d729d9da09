#include "presentation/PresentationTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "platform/ui/UiMethods.hpp"
#include "presentation/Ctl_Button.hpp"
#include "presentation/FigureBone.hpp"
#include "presentation/GameArt.hpp"
#include "presentation/Hide.hpp"
#include "presentation/Localizing_GameObjectShow.hpp"
#include "presentation/Sound_Foot.hpp"
#include "presentation/TouchControls.hpp"
#include "presentation/ui_InGameInfo.hpp"

void RegisterPresentationTypes(rt::TypeRegistry& registry) {
    registry.Component<Ctl_Button>("Ctl_Button");
    registry.Component<ui_InGameInfo>("ui_InGameInfo");
    rt::ui::UiMethods::Add<ui_InGameInfo>("ui_InGameInfo", "btn_Key", &ui_InGameInfo::btn_Key);
    registry.Component<Sound_Foot>("Sound_Foot");
    registry.Component<Hide>("Hide");
    registry.Component<Localizing_GameObjectShow>("Localizing_GameObjectShow");
    GameArt::Register(registry);
    registry.Component<TouchControls>("TouchControls");
    registry.Component<FigureBone>("FigureBone");
}
