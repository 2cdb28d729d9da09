#include "meta/MetaTypes.hpp"

#include "meta/Menu.hpp"
#include "meta/MoveStar.hpp"
#include "meta/StageComplete.hpp"
#include "meta/up_DamagePlotter.hpp"
#include "meta/YouDie.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/ui/UiMethods.hpp"

void RegisterMetaTypes(rt::TypeRegistry& registry) {
    registry.Component<Menu>("Menu");
    registry.Component<MoveStar>("MoveStar");
    registry.Component<StageComplete>("StageComplete");
    registry.Component<YouDie>("YouDie");
    registry.Component<up_DamagePlotter>("up_DamagePlotter");
    // The map's buttons: a stage button hands over the number after the "@" in its name.
    using rt::ui::UiMethods;
    UiMethods::Add<Menu>("Menu", "SetStage", &Menu::SetStage);
    UiMethods::Add<Menu>("Menu", "btn_Start", &Menu::btn_Start);
    UiMethods::Add<Menu>("Menu", "SceneMove_Upgrade", &Menu::SceneMove_Upgrade);
    UiMethods::Add<Menu>("Menu", "btn_Quit", &Menu::btn_Quit);
    // The result screens: a multiplier button is told apart by the number after its "@".
    UiMethods::Add<StageComplete>("StageComplete", "btn_MoneyMul", &StageComplete::btn_MoneyMul);
    UiMethods::Add<StageComplete>("StageComplete", "btn_GoMenu", &StageComplete::btn_GoMenu);
    UiMethods::Add<StageComplete>("StageComplete", "btn_img_CashShake", &StageComplete::btn_img_CashShake);
    UiMethods::Add<YouDie>("YouDie", "btn_GoMenu", &YouDie::btn_GoMenu);
}
