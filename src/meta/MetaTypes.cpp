/*
 * Links the names used in content files to the C++ classes and member functions of the map,
 * result, gacha, upgrade and shop screens. The Component calls name classes in the registry that
 * the caller passes in; the UiMethods::Add calls name button handlers by a class name plus a
 * method name, and take no registry argument. Both tables are filled in one pass, so a new screen
 * with buttons needs an entry in each. No handler is called here.
 */
#include "meta/MetaTypes.hpp"

#include "meta/DailyMoneyMenu.hpp"
#include "meta/Menu.hpp"
#include "meta/MenuGacha.hpp"
#include "meta/gacha_CashExp.hpp"
#include "meta/gacha_Menu.hpp"
#include "meta/gacha_ShowItemBar.hpp"
#include "meta/Menu_MeshStageNum.hpp"
#include "meta/MapSelect.hpp"
#include "meta/Menu_TweenPos.hpp"
#include "meta/MoveStar.hpp"
#include "meta/ShopMenu.hpp"
#include "meta/ct_CutsceneList.hpp"
#include "meta/StageComplete.hpp"
#include "meta/YouDie.hpp"
#include "meta/up_DamagePlotter.hpp"
#include "meta/up_Inventory.hpp"
#include "meta/up_Item.hpp"
#include "meta/up_Manager.hpp"
#include "meta/up_Reset.hpp"
#include "meta/up_UpgreadBar.hpp"
#include "meta/ui_MapInfo.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/ui/UiMethods.hpp"

void RegisterMetaTypes(rt::TypeRegistry& registry) {
    // The string and the template argument are independent: a swapped pair still compiles and
    // would attach the wrong class to a name. Renaming a C++ class does not change its string, so
    // content that uses the old name keeps matching.
    registry.Component<Menu>("Menu");
    registry.Component<MoveStar>("MoveStar");
    registry.Component<StageComplete>("StageComplete");
    registry.Component<YouDie>("YouDie");
    registry.Component<MenuGacha>("MenuGacha");
    registry.Component<gacha_Menu>("gacha_Menu");
    registry.Component<gacha_ShowItemBar>("gacha_ShowItemBar");
    registry.Component<gacha_CashExp>("gacha_CashExp");
    registry.Component<up_Manager>("up_Manager");
    registry.Component<up_Inventory>("up_Inventory");
    registry.Component<up_Item>("up_Item");
    registry.Component<up_UpgreadBar>("up_UpgreadBar");
    registry.Component<up_Reset>("up_Reset");
    registry.Component<up_DamagePlotter>("up_DamagePlotter");
    registry.Component<Menu_MeshStageNum>("Menu_MeshStageNum");
    // Registered as a component only: like MoveStar, it has no button handler bound below and is
    // driven from code.
    registry.Component<Menu_TweenPos>("Menu_TweenPos");
    registry.Component<MapSelect>("MapSelect");
    registry.Component<ui_MapInfo>("ui_MapInfo");
    // The map's buttons: a stage button hands over the number after the "@" in its name.
    using rt::ui::UiMethods;
    // The compiler checks that the member pointer belongs to the class, but not that the two
    // strings spell it. A typo in a string still builds and leaves the intended name without a
    // handler.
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
    UiMethods::Add<Menu>("Menu", "btn_TestStage", &Menu::btn_TestStage);
    // The Tuto_ handlers are bound in the same way as the btn_ ones; the prefix has no effect on
    // the binding.
    UiMethods::Add<Menu>("Menu", "Tuto_SelectStage", &Menu::Tuto_SelectStage);
    UiMethods::Add<Menu>("Menu", "Tuto_LockOff", &Menu::Tuto_LockOff);
    UiMethods::Add<Menu>("Menu", "btn_SceneClose", &Menu::btn_SceneClose);
    UiMethods::Add<Menu>("Menu", "btn_OpenShop", &Menu::btn_OpenShop);
    UiMethods::Add<Menu>("Menu", "btn_DailyMoneyMenu", &Menu::btn_DailyMoneyMenu);
    // The result screens: a multiplier button is told apart by the number after its "@".
    UiMethods::Add<StageComplete>("StageComplete", "btn_MoneyMul", &StageComplete::btn_MoneyMul);
    // The name btn_GoMenu is also bound for YouDie and up_Manager. The class name in the first
    // string is what keeps the three entries apart.
    UiMethods::Add<StageComplete>("StageComplete", "btn_GoMenu", &StageComplete::btn_GoMenu);
    // This handler takes no argument, while btn_MoneyMul takes the pressed object, so Add accepts
    // both signatures and a handler declares the button only if it needs it.
    UiMethods::Add<StageComplete>("StageComplete", "btn_img_CashShake", &StageComplete::btn_img_CashShake);
    UiMethods::Add<YouDie>("YouDie", "btn_GoMenu", &YouDie::btn_GoMenu);
    // The gacha: the box and its offer on the map, and the point offered beside the prize's bar
    // (its video button is the object named "free_btn").
    UiMethods::Add<MenuGacha>("MenuGacha", "btn_GetItemBox", &MenuGacha::btn_GetItemBox);
    UiMethods::Add<MenuGacha>("MenuGacha", "btn_TutoGetItemBox", &MenuGacha::btn_TutoGetItemBox);
    UiMethods::Add<MenuGacha>("MenuGacha", "btn_FreeVideoBox", &MenuGacha::btn_FreeVideoBox);
    UiMethods::Add<MenuGacha>("MenuGacha", "btn_FreeAskCostBtn", &MenuGacha::btn_FreeAskCostBtn);
    UiMethods::Add<MenuGacha>("MenuGacha", "btn_GachaClose", &MenuGacha::btn_GachaClose);
    UiMethods::Add<gacha_CashExp>("gacha_CashExp", "btn_OnExp", &gacha_CashExp::btn_OnExp);
    // The upgrade screen: type, item, group and reset buttons hand over the number after their "@".
    UiMethods::Add<up_Manager>("up_Manager", "btn_UpgreadType", &up_Manager::btn_UpgreadType);
    // The two gun variants are entries of their own beside btn_UpgreadType, so removing one leaves
    // the others bound.
    UiMethods::Add<up_Manager>("up_Manager", "btn_UpgreadType_Gun0", &up_Manager::btn_UpgreadType_Gun0);
    UiMethods::Add<up_Manager>("up_Manager", "btn_UpgreadType_Gun1", &up_Manager::btn_UpgreadType_Gun1);
    UiMethods::Add<up_Manager>("up_Manager", "btn_StarReset", &up_Manager::btn_StarReset);
    UiMethods::Add<up_Manager>("up_Manager", "btn_GoMenu", &up_Manager::btn_GoMenu);
    UiMethods::Add<up_Manager>("up_Manager", "Tuto_Upgread_btn0", &up_Manager::Tuto_Upgread_btn0);
    UiMethods::Add<up_Manager>("up_Manager", "Tuto_Upgread_GoMap", &up_Manager::Tuto_Upgread_GoMap);
    UiMethods::Add<up_Inventory>("up_Inventory", "btn_Click", &up_Inventory::btn_Click);
    UiMethods::Add<up_UpgreadBar>("up_UpgreadBar", "btn_Up", &up_UpgreadBar::btn_Up);
    UiMethods::Add<up_UpgreadBar>("up_UpgreadBar", "btn_Down", &up_UpgreadBar::btn_Down);
    UiMethods::Add<up_UpgreadBar>("up_UpgreadBar", "Tuto_btn_Up", &up_UpgreadBar::Tuto_btn_Up);
    UiMethods::Add<up_Reset>("up_Reset", "btn_Close", &up_Reset::btn_Close);
    UiMethods::Add<up_Reset>("up_Reset", "btn_Check", &up_Reset::btn_Check);
    UiMethods::Add<up_Reset>("up_Reset", "btn_Reset", &up_Reset::btn_Reset);
    UiMethods::Add<up_Reset>("up_Reset", "btn_ShowTuto", &up_Reset::btn_ShowTuto);
    // The map's popups: the shop's three free rewards, the daily money and the cut-scene player.
    registry.Component<ShopMenu>("ShopMenu");
    registry.Component<DailyMoneyMenu>("DailyMoneyMenu");
    // Has a component entry but no button handler among the bindings below.
    registry.Component<ct_CutsceneList>("ct_CutsceneList");
    // These three handlers take no button argument: each is tied to its own entry of the shop's
    // reward table, so the button's name carries no number for them.
    UiMethods::Add<ShopMenu>("ShopMenu", "OnFreeMoneyClick", &ShopMenu::OnFreeMoneyClick);
    UiMethods::Add<ShopMenu>("ShopMenu", "OnFreeCashClick", &ShopMenu::OnFreeCashClick);
    UiMethods::Add<ShopMenu>("ShopMenu", "OnFreeStarClick", &ShopMenu::OnFreeStarClick);
    // The close button is bound to btn_Close and not to Hide, so that an owner's onClose callback
    // gets its turn.
    UiMethods::Add<ShopMenu>("ShopMenu", "btn_Close", &ShopMenu::btn_Close);
    UiMethods::Add<DailyMoneyMenu>("DailyMoneyMenu", "btn_DailyVideoMoney", &DailyMoneyMenu::btn_DailyVideoMoney);
    UiMethods::Add<DailyMoneyMenu>("DailyMoneyMenu", "btn_Close", &DailyMoneyMenu::btn_Close);
}
