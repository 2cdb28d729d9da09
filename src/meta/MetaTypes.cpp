#include "meta/MetaTypes.hpp"

#include "meta/Menu.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/ui/UiMethods.hpp"

void RegisterMetaTypes(rt::TypeRegistry& registry) {
    registry.Component<Menu>("Menu");
    // The map's buttons: a stage button hands over the number after the "@" in its name.
    rt::ui::UiMethods::Add<Menu>("Menu", "SetStage", &Menu::SetStage);
    rt::ui::UiMethods::Add<Menu>("Menu", "btn_Start", &Menu::btn_Start);
    rt::ui::UiMethods::Add<Menu>("Menu", "SceneMove_Upgrade", &Menu::SceneMove_Upgrade);
    rt::ui::UiMethods::Add<Menu>("Menu", "btn_Quit", &Menu::btn_Quit);
}
