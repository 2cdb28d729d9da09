#include "meta/MetaTypes.hpp"

#include "meta/DailyMoneyMenu.hpp"
#include "meta/Menu.hpp"
#include "meta/Menu_MeshStageNum.hpp"
#include "meta/Menu_TweenPos.hpp"
#include "meta/MoveStar.hpp"
#include "meta/ShopMenu.hpp"
#include "meta/ct_CutsceneList.hpp"
#include "meta/StageComplete.hpp"
#include "meta/YouDie.hpp"
#include "meta/ui_MapInfo.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/ui/UiMethods.hpp"

void RegisterMetaTypes(rt::TypeRegistry& registry) {
    registry.Component<Menu>("Menu");
    registry.Component<MoveStar>("MoveStar");
    registry.Component<StageComplete>("StageComplete");
    registry.Component<YouDie>("YouDie");
    registry.Component<Menu_MeshStageNum>("Menu_MeshStageNum");
    registry.Component<Menu_TweenPos>("Menu_TweenPos");
    registry.Component<ui_MapInfo>("ui_MapInfo");
    // The map's buttons: a stage button hands over the number after the "@" in its name.
    using rt::ui::UiMethods;
    UiMethods::Add<Menu>("Menu", "SetStage", &Menu::SetStage);
    UiMethods::Add<Menu>("Menu", "btn_Start", &Menu::btn_Start);
    UiMethods::Add<Menu>("Menu", "SceneMove_Upgrade", &Menu::SceneMove_Upgrade);
    UiMethods::Add<Menu>("Menu", "btn_Quit", &Menu::btn_Quit);
    UiMethods::Add<Menu>("Menu", "SelectStage", &Menu::SelectStage);
    UiMethods::Add<Menu>("Menu", "btn_SelectStage", &Menu::btn_SelectStage);
    UiMethods::Add<Menu>("Menu", "btn_SelectLevel", &Menu::btn_SelectLevel);
    UiMethods::Add<Menu>("Menu", "btn_LockOff", &Menu::btn_LockOff);
    UiMethods::Add<Menu>("Menu", "btn_VideoGetHealth", &Menu::btn_VideoGetHealth);
    UiMethods::Add<Menu>("Menu", "btn_Upgread", &Menu::btn_Upgread);
    UiMethods::Add<Menu>("Menu", "btn_shield", &Menu::btn_shield);
    UiMethods::Add<Menu>("Menu", "btn_TestStar", &Menu::btn_TestStar);
    UiMethods::Add<Menu>("Menu", "btn_SceneClose", &Menu::btn_SceneClose);
    UiMethods::Add<Menu>("Menu", "btn_OpenShop", &Menu::btn_OpenShop);
    UiMethods::Add<Menu>("Menu", "btn_DailyMoneyMenu", &Menu::btn_DailyMoneyMenu);
    // The result screens: a multiplier button is told apart by the number after its "@".
    UiMethods::Add<StageComplete>("StageComplete", "btn_MoneyMul", &StageComplete::btn_MoneyMul);
    UiMethods::Add<StageComplete>("StageComplete", "btn_GoMenu", &StageComplete::btn_GoMenu);
    UiMethods::Add<StageComplete>("StageComplete", "btn_img_CashShake", &StageComplete::btn_img_CashShake);
    UiMethods::Add<YouDie>("YouDie", "btn_GoMenu", &YouDie::btn_GoMenu);
    // The map's popups: the shop's three free rewards, the daily money and the cut-scene player.
    registry.Component<ShopMenu>("ShopMenu");
    registry.Component<DailyMoneyMenu>("DailyMoneyMenu");
    registry.Component<ct_CutsceneList>("ct_CutsceneList");
    UiMethods::Add<ShopMenu>("ShopMenu", "OnFreeMoneyClick", &ShopMenu::OnFreeMoneyClick);
    UiMethods::Add<ShopMenu>("ShopMenu", "OnFreeCashClick", &ShopMenu::OnFreeCashClick);
    UiMethods::Add<ShopMenu>("ShopMenu", "OnFreeStarClick", &ShopMenu::OnFreeStarClick);
    UiMethods::Add<ShopMenu>("ShopMenu", "btn_Close", &ShopMenu::btn_Close);
    UiMethods::Add<DailyMoneyMenu>("DailyMoneyMenu", "btn_DailyVideoMoney", &DailyMoneyMenu::btn_DailyVideoMoney);
    UiMethods::Add<DailyMoneyMenu>("DailyMoneyMenu", "btn_Close", &DailyMoneyMenu::btn_Close);
}
