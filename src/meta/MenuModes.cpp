/*
 * Switches the map between its screens by turning the Menu's objects on and off, and carries a
 * cut-scene from its start to the return to the map. Each switch goes through ModeChange, which
 * writes Menu::Mode and clears what belongs to other modes before it shows the new one. A
 * cut-scene runs from ShowCutscene, through one of the two end buttons, to btn_SceneClose. The
 * handlers that open a popup read Mode and the busy flag, so they work from the map only.
 */
#include "meta/MenuModes.hpp"

#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "core/Sound.hpp"
#include "core/ScreenBlur.hpp"
#include "meta/DailyMoneyMenu.hpp"
#include "meta/MapCamera.hpp"
#include "meta/Menu.hpp"
#include "meta/MenuGacha.hpp"
#include "meta/ShopMenu.hpp"
#include "meta/ct_CutsceneList.hpp"
#include "meta/ui_MapInfo.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

using MENU = EnumList::MENU;

// Modes without a case of their own get just the shared part: menu and markers hidden, blur 0 on.
// The shop and daily money panels are hidden here whenever another mode is entered, so their
// closing needs no more than a change back to Map.
void MenuModes::ModeChange(MENU menu) {
    Menu& m = menu_;
    m.Mode = menu;
    const bool map = menu == MENU::Map;
    // Off a stage no hero is playing; the map and its popups draw none.
    Manager::Instance()->Units().HideHeroes();
    rt::SetActive(m.go_ui_Menu, map);
    rt::SetActive(m.go_ui_Markers, map);
    if (m.sc_shop_Menu && menu != MENU::Shop) m.sc_shop_Menu->Hide();
    if (m.sc_DailyMoneyMenu && menu != MENU::DailyMoney) m.sc_DailyMoneyMenu->Hide();
    if (m.sc_MenuGacha) m.sc_MenuGacha->ModeParts(menu);
    // A cut-scene fills the screen from a camera of its own: a veil over it would hide it.
    if (map) BlurHideAll();
    else if (menu != MENU::Cutscene) ShowBlur(0);
    switch (menu) {
    case MENU::Map:
        ShowCutsceneButtons(-1);
        if (m.sc_ct_CutsceneList) m.sc_ct_CutsceneList->Hide();
        CutsceneUiDestroy();
        break;
    case MENU::Cutscene:
        ShowCutsceneButtons(0);
        break;
    case MENU::Shop:
        ShowCutsceneButtons(-1);
        if (m.sc_shop_Menu) m.sc_shop_Menu->Show();
        break;
    case MENU::DailyMoney:
        ShowCutsceneButtons(-1);
        if (m.sc_DailyMoneyMenu) m.sc_DailyMoneyMenu->Show();
        break;
    default:
        break;
    }
    // A save from before the last upgrade reset, or a damaged one, cannot keep more than it earned.
    if (map && m.TotalStar < m.UseStar) m.ResetStar();
}

// Adds a blur without taking away those already on; only BlurHideAll clears them.
void MenuModes::ShowBlur(int n) {
    if (ScreenBlur* blur = rt::At(menu_.BlurList, n)) blur->SetEnabled(true);
}

void MenuModes::BlurHideAll() {
    for (const auto& blur : menu_.BlurList)
        if (blur) blur->SetEnabled(false);
}

// With 2, buttons 0 and 2 show and 1 stays off; with 0, only button 0 shows; with -1 the parent
// goes off together with all its buttons.
void MenuModes::ShowCutsceneButtons(int last) {
    Menu& m = menu_;
    rt::SetActive(m.go_ui_Cutscene, last >= 0);
    for (int i = 0; i < static_cast<int>(m.go_btn_Cutscene.size()); ++i)
        rt::SetActive(m.go_btn_Cutscene[static_cast<std::size_t>(i)], last >= 0 && (i == 0 || i == last));
}

// The child count is read afresh on each pass, so the walk depends on rt::Destroy not detaching a
// child at once.
void MenuModes::CutsceneUiDestroy() {
    rt::Transform* ui = menu_.tm_ct_Ui.get();
    if (!ui) return;
    for (int i = 0; i < ui->childCount(); ++i) rt::Destroy(ui->GetChild(i)->gameObject());
}

// Away from the map, or without a cut-scene list, only the progress is updated and nothing is
// played. Otherwise dragging is still locked when this returns, and the closing of the scene has
// to release it.
void MenuModes::ShowCutscene(int cutsceneNum, int unLockStageNum) {
    Menu& m = menu_;
    if (!m.sc_ct_CutsceneList || m.Mode != MENU::Map) return SeeCutscene(cutsceneNum, unLockStageNum);
    ModeChange(MENU::Cutscene);
    if (m.sc_TouchCamera) m.sc_TouchCamera->SetMoveLock(true);
    m.sc_ct_CutsceneList->Show(cutsceneNum);
    SeeCutscene(cutsceneNum, unLockStageNum);
}

void MenuModes::SeeCutscene(int cutsceneNum, int unLockStageNum) {
    Menu& m = menu_;
    // Stored as the next number, so cut-scene 3 gives 4. It comes before SetStage because choosing
    // a stage refreshes the markers, and a stage behind an unseen cut-scene stays locked.
    Manager::Instance()->SetMaxCutsceneNum(cutsceneNum + 1);
    m.SetStage(unLockStageNum);
    if (m.sc_ui_MapInfo) m.sc_ui_MapInfo->Show(0, unLockStageNum);
    m.ui_StarCount_Update();
}

void MenuModes::ShowBtnSceneClose() { ShowSceneEndButton(1); }

void MenuModes::ShowBtnSceneEnding() { ShowSceneEndButton(2); }

void MenuModes::ShowSceneEndButton(int button) {
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
    ShowCutsceneButtons(button);
    CutsceneUiDestroy();
    ShowBlur(1);
}

void MenuModes::btn_SceneClose() {
    Menu& m = menu_;
    // A second press finds the mode already back at Map and is dropped.
    if (m.Mode != MENU::Cutscene) return;
    m.TutoSceneClosed();
    Manager::Instance()->OnStopTimeScale();
    // Forced to 1 so that the map runs at normal speed whatever scale the scene left behind.
    rt::Time::SetTimeScale(1.0f);
    ModeChange(MENU::Map);
    m.ui_StageBtn_Update();
    m.ShowMapSelect(m.CurrentNum);
}

void MenuModes::btn_OpenShop() {
    if (menu_.Busy() || menu_.Mode != MENU::Map) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    ModeChange(MENU::Shop);
}

void MenuModes::btn_ShopClose() {
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    menu_.ui_MoneyCount_Update();
    menu_.ui_CashCount_Update();
    // Must come before ModeChange, which compares TotalStar with UseStar on entering the map and
    // resets the stars if the total is the smaller.
    menu_.StarCount_Update();  // the shop can grant stars
    menu_.ui_StarCount_Update();
    ModeChange(MENU::Map);
}

void MenuModes::btn_DailyMoneyMenu() {
    if (menu_.Busy() || menu_.Mode != MENU::Map) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    ModeChange(MENU::DailyMoney);
}
