/*
 * Makes the core types known by name, so that content can refer to them by text. Behaviours are
 * registered with Component and plain data records with Asset. The button handlers of the pause
 * window are then added to UiMethods, each found by a class name and a method name.
 */
#include "core/CoreTypes.hpp"

#include "core/CheckTimer.hpp"
#include "core/ChrInfo.hpp"
#include "core/DontDestroyGameObject.hpp"
#include "core/Entity_Language.hpp"
#include "core/Info_ShowInfo.hpp"
#include "core/InGameInfo.hpp"
#include "core/InGamePause.hpp"
#include "core/IngameEventList.hpp"
#include "core/ItemInfo.hpp"
#include "core/Loading.hpp"
#include "core/StageEnd.hpp"
#include "core/StageLevel.hpp"
#include "core/UnitInfo.hpp"
#include "core/ScreenBlur.hpp"
#include "core/Sound.hpp"
#include "core/info_StageColor.hpp"
#include "core/ui_Text_Localization.hpp"
#include "core/up_ItemLvInfo.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/ui/UiMethods.hpp"

// The texts are the contract with the content files and stand apart from the C++ names: after
// renaming a class, its text must stay as it is or content that uses it no longer finds the type.
void RegisterCoreTypes(rt::TypeRegistry& registry) {
    registry.Component<Loading>("Loading");
    registry.Component<InGameInfo>("InGameInfo");
    registry.Component<DontDestroyGameObject>("DontDestroyGameObject");
    registry.Component<StageEnd>("StageEnd");
    registry.Component<InGamePause>("InGamePause");
    registry.Asset<IngameEventList>("IngameEventList");
    registry.Asset<UnitInfo>("UnitInfo");
    registry.Asset<StageLevel>("StageLevel");
    // CheckTimer is a plain struct with a Describe method and no scene object of its own, hence
    // Asset; DontDestroyGameObject above derives from Behaviour, hence Component.
    registry.Asset<CheckTimer>("CheckTimer");
    registry.Asset<Info_ShowInfo>("Info_ShowInfo");
    registry.Asset<ItemInfo>("ItemInfo");
    registry.Asset<ChrInfo>("ChrInfo");
    registry.Asset<info_StageColor>("info_StageColor");
    registry.Asset<Entity_Language>("Entity_Language");
    registry.Component<ScreenBlur>("ScreenBlur");
    registry.Component<Sound>("Sound");
    registry.Component<ui_Text_Localization>("ui_Text_Localization");
    registry.Component<up_ItemLvInfo>("up_ItemLvInfo");

    // The pause window's buttons; a language button hands over the number after the "@" in its name.
    using rt::ui::UiMethods;
    // These go through static calls to UiMethods and not into the registry passed in, so calling
    // this function for a second registry adds them again. The first text repeats the name the
    // component is registered under above, the second names the method. A new button handler needs
    // its own line here.
    UiMethods::Add<InGamePause>("InGamePause", "btn_Open_Game", &InGamePause::btn_Open_Game);
    UiMethods::Add<InGamePause>("InGamePause", "btn_Open_Menu", &InGamePause::btn_Open_Menu);
    UiMethods::Add<InGamePause>("InGamePause", "btn_Play", &InGamePause::btn_Play);
    UiMethods::Add<InGamePause>("InGamePause", "btn_Exit_Game", &InGamePause::btn_Exit_Game);
    UiMethods::Add<InGamePause>("InGamePause", "btn_Exit_Menu", &InGamePause::btn_Exit_Menu);
    UiMethods::Add<InGamePause>("InGamePause", "btn_Bgm", &InGamePause::btn_Bgm);
    UiMethods::Add<InGamePause>("InGamePause", "btn_Sound", &InGamePause::btn_Sound);
    UiMethods::Add<InGamePause>("InGamePause", "btn_Language_Change", &InGamePause::btn_Language_Change);
    UiMethods::Add<InGamePause>("InGamePause", "btn_QuitGame", &InGamePause::btn_QuitGame);
}
