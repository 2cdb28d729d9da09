/*
 * Registers the presentation's component types under the names that content files use for them. A
 * single function makes all the calls on the registry it is given. Two of the types also hand a
 * button method to rt::ui::UiMethods, which takes no registry argument, and GameArt does its own
 * registering.
 */
#include "presentation/PresentationTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "platform/ui/UiMethods.hpp"
#include "presentation/Ctl_Button.hpp"
#include "presentation/FollowText.hpp"
#include "presentation/HpList.hpp"
#include "presentation/IconList.hpp"
#include "presentation/Icon_GunLoad.hpp"
#include "presentation/Icon_ItemKey.hpp"
#include "presentation/MoveMoney.hpp"
#include "presentation/MoveMoneyCtl.hpp"
#include "presentation/SpeechBubble.hpp"
#include "presentation/UiAttach.hpp"
#include "presentation/ui_HpBar.hpp"
#include "presentation/ui_IngameBulletCount.hpp"
#include "presentation/ui_IngameTimer.hpp"
#include "presentation/FigureBone.hpp"
#include "presentation/GameArt.hpp"
#include "presentation/Hide.hpp"
#include "presentation/Localizing_GameObjectShow.hpp"
#include "presentation/Sound_Foot.hpp"
#include "presentation/TouchControls.hpp"
#include "presentation/ui_InGameInfo.hpp"
#include "presentation/ui_StageBtn.hpp"

// Each name is a plain string that the compiler does not compare with the class, so a misspelt one
// still builds. A class rename leaves the registered name as it was until the string is changed
// too.
void RegisterPresentationTypes(rt::TypeRegistry& registry) {
    registry.Component<Ctl_Button>("Ctl_Button");
    registry.Component<ui_InGameInfo>("ui_InGameInfo");
    // The class string repeats the one registered just above, so a change of name has to touch
    // both.
    rt::ui::UiMethods::Add<ui_InGameInfo>("ui_InGameInfo", "btn_Key", &ui_InGameInfo::btn_Key);
    registry.Component<ui_StageBtn>("ui_StageBtn");
    rt::ui::UiMethods::Add<ui_StageBtn>("ui_StageBtn", "btn_Click", &ui_StageBtn::btn_Click);
    registry.Component<Sound_Foot>("Sound_Foot");
    registry.Component<Hide>("Hide");
    registry.Component<Localizing_GameObjectShow>("Localizing_GameObjectShow");
    // A static call that passes the registry on, where the other entries are Component calls made
    // here.
    GameArt::Register(registry);
    registry.Component<TouchControls>("TouchControls");
    registry.Component<FigureBone>("FigureBone");
    registry.Component<FollowText>("FollowText");
    registry.Component<HpList>("HpList");
    registry.Component<IconList>("IconList");
    registry.Component<Icon_GunLoad>("Icon_GunLoad");
    registry.Component<Icon_ItemKey>("Icon_ItemKey");
    registry.Component<MoveMoney>("MoveMoney");
    registry.Component<MoveMoneyCtl>("MoveMoneyCtl");
    registry.Component<SpeechBubble>("SpeechBubble");
    registry.Component<UiAttach>("UiAttach");
    registry.Component<ui_HpBar>("ui_HpBar");
    registry.Component<ui_IngameBulletCount>("ui_IngameBulletCount");
    registry.Component<ui_IngameTimer>("ui_IngameTimer");
}
