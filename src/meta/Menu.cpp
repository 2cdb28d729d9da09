/*
 * Opens the stage map and connects its parts. Start prepares sound, manager and stage selection
 * and then calls OpenTheMap, which validates the saved stage, fills the counters and markers, and
 * hands callbacks to the map info, shop, daily-money and gacha panels. Those panels report back
 * through the callbacks, which change the mode or refresh the counters here. Markers, modes,
 * counters, tutorial and stage selection are delegated to member helpers, and CurrentNum is the
 * stage they open on.
 */
#include "meta/Menu.hpp"

#include "core/DeveloperMode.hpp"
#include "core/Manager.hpp"
#include "core/ScreenBlur.hpp"
#include "core/Sound.hpp"
#include "core/csKey.hpp"
#include "core/ui_Text_Localization.hpp"
#include "meta/DailyMoneyMenu.hpp"
#include "meta/MapCamera.hpp"
#include "meta/MenuGacha.hpp"
#include "meta/Menu_MeshStageNum.hpp"
#include "meta/ShopMenu.hpp"
#include "meta/ct_CutsceneList.hpp"
#include "meta/ui_MapInfo.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/AtNumber.hpp"
#include "platform/ui/dialog/UiDialogService.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/ProgressBar.hpp"
#include "platform/ui/widgets/UiRoot.hpp"
#include "presentation/MoveMoneyCtl.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace {

// Text numbers in the manager's language table, so they must follow any renumbering there. The
// first serves as both the dialog's title and its confirm button.
constexpr int kTextQuitGame = 48;
constexpr int kTextQuitQuestion = 49;
constexpr int kTextCancel = 50;

}  // namespace

void Menu::Describe(rt::TypeDescription<Menu>& t) {
    t.Field("go_ui_Menu", &Menu::go_ui_Menu)
        .Field("go_ui_Markers", &Menu::go_ui_Markers)
        .Field("tm_MenuCamera", &Menu::tm_MenuCamera)
        .Field("MenuUi_Camera", &Menu::MenuUi_Camera)
        .Field("MenuRay_Camera", &Menu::MenuRay_Camera)
        .Field("tm_ChrPosList", &Menu::tm_ChrPosList)
        .Field("MeshStageNum", &Menu::MeshStageNum)
        .Field("MeshCutsceneNum", &Menu::MeshCutsceneNum)
        .Field("sc_TouchCamera", &Menu::sc_TouchCamera)
        .Field("sc_ui_MapInfo", &Menu::sc_ui_MapInfo)
        .Field("tm_StarPos", &Menu::tm_StarPos)
        .Field("Label_StarCount", &Menu::Label_StarCount)
        .Field("Label_MoneyCount", &Menu::Label_MoneyCount)
        .Field("Label_Cash", &Menu::Label_Cash)
        .Field("go_btn_Cutscene", &Menu::go_btn_Cutscene)
        .Field("go_ui_Cutscene", &Menu::go_ui_Cutscene)
        .Field("tm_ct_Ui", &Menu::tm_ct_Ui)
        .Field("go_alram_Upgread", &Menu::go_alram_Upgread)
        .Field("go_alarm_HealthLack", &Menu::go_alarm_HealthLack)
        .Field("go_alram_StarLack", &Menu::go_alram_StarLack)
        .Field("go_alram_Shop", &Menu::go_alram_Shop)
        .Field("sc_MoveMoneyCtl", &Menu::sc_MoveMoneyCtl)
        .Field("health_progress", &Menu::health_progress)
        .Field("healthRecoverTimeLabel", &Menu::healthRecoverTimeLabel)
        .Field("StageScrollView", &Menu::StageScrollView)
        .Field("go_TutoList", &Menu::go_TutoList)
        .Field("BlurList", &Menu::BlurList)
        .Field("go_btn_upgrade", &Menu::go_btn_upgrade)
        .Field("go_showDailyMoneyBtn", &Menu::go_showDailyMoneyBtn)
        .Field("go_btn_Developer", &Menu::go_btn_Developer)
        .Field("sc_ct_CutsceneList", &Menu::sc_ct_CutsceneList)
        .Field("sc_shop_Menu", &Menu::sc_shop_Menu)
        .Field("sc_MenuGacha", &Menu::sc_MenuGacha)
        .Field("sc_DailyMoneyMenu", &Menu::sc_DailyMoneyMenu);
}

// The manager and stageSelect_ are initialised before OpenTheMap, which reads the saved stage from
// the manager and shows it.
void Menu::Start() {
    if (sc_TouchCamera) sc_TouchCamera->SetMoveLock(false);
    Sound::Instance()->SoundState_Update();
    Sound::Instance()->Bgm(Sound::BGMLIST::Map);
    Manager* manager = Manager::Instance();
    manager->Menu_Init();
    manager->Menu_ChrPos(tm_ChrPosList);
    stageSelect_.Init();
    OpenTheMap();
}

// Null for a number outside the list, and also for a list entry that is not set, so callers have
// to test the result.
Menu_MeshStageNum* Menu::StageMarker(int stage) const {
    return stage >= 0 && stage < StageCount() ? MeshStageNum[static_cast<std::size_t>(stage)].get() : nullptr;
}

// The inner max keeps the upper bound at 0 when there are no stages; std::clamp must not be given
// an upper bound below its lower one. With 12 stages a saved 15 becomes 11 and is logged. With
// none the result is 0, for which StageMarker still returns null.
int Menu::ValidStage(int stage, const char* what) const {
    const int last = std::max(StageCount(), 1) - 1;
    const int valid = std::clamp(stage, 0, last);
    if (valid != stage) spdlog::warn("map: the saved {} stage {} is not one of 0..{}; showing stage {}", what, stage, last, valid);
    return valid;
}

void Menu::OpenTheMap() {
    Manager* manager = Manager::Instance();
    if (sc_ui_MapInfo) {
        sc_ui_MapInfo->Init();
        // Set before Show, so the bonus callback is in place by the time the panel is on screen.
        sc_ui_MapInfo->LevelBonusEvent = [this](const glm::vec3& from) { PayLevelBonus(from); };
    }
    // Must come before Show and SetStage below, which both take CurrentNum.
    CurrentNum = ValidStage(manager->GetCurrentStageNum(), "selected");
    StarCount_Update();
    counters_.ui_MoveStar();
    if (sc_ui_MapInfo) sc_ui_MapInfo->Show(0, CurrentNum);
    ModeChange(EnumList::MENU::Map);
    ui_MoneyCount_Update();
    ui_CashCount_Update();
    alram_Upgread_Check();
    counters_.HealthDisplay_Init();
    rt::SetActive(go_alarm_HealthLack, false);
    rt::SetActive(go_alram_StarLack, false);
    markers_.StageNum_Init();
    StageClear_Update();
    SetStage(CurrentNum);
    modes_.ShowCutsceneButtons(-1);
    // These closures replace the panels' own closing: the daily-money popup, for one, no longer
    // hides itself once onClose is set, so the mode change has to take it off the screen.
    if (sc_shop_Menu) sc_shop_Menu->onClose = [this] { btn_ShopClose(); };
    if (sc_DailyMoneyMenu) sc_DailyMoneyMenu->onClose = [this] { ModeChange(EnumList::MENU::Map); };
    // Comes before Tuto_Gache_Check below, so that check finds the callbacks and the box hint
    // already assigned.
    Gacha_Init();
    HideTuto();
    // The upgrade button stays hidden while the highest stage number is still 0.
    rt::SetActive(go_btn_upgrade, manager->GetMaxStageNum() > 0);
    rt::SetActive(go_btn_Developer, DeveloperMode::Enabled());
    if (sc_MenuGacha) sc_MenuGacha->Tuto_Gache_Check();
    tutorial_.OpenChecks();
}

// The lambdas capture `this` directly and do not test it, so this menu must outlive any call the
// gacha screen makes through them. countersChanged refreshes money, cash and the upgrade alarm
// together, since a draw may change what the player can afford.
void Menu::Gacha_Init() {
    if (!sc_MenuGacha) return;
    sc_MenuGacha->modeChange = [this](EnumList::MENU menu) { ModeChange(menu); };
    sc_MenuGacha->countersChanged = [this] {
        ui_MoneyCount_Update();
        ui_CashCount_Update();
        alram_Upgread_Check();
    };
    sc_MenuGacha->tutoHide = [this] { HideTuto(); };
    // The box's hint is the map's first.
    if (!sc_MenuGacha->go_Tuto_GetItemBox && !go_TutoList.empty()) sc_MenuGacha->go_Tuto_GetItemBox = go_TutoList.front();
    // Hands over the label's parent, not the label itself.
    if (Label_MoneyCount) sc_MenuGacha->tm_MoneyCounter = Label_MoneyCount->transform()->parent();
}

void Menu::Update() {
    markers_.run_StageClick_Check();
    markers_.run_FocusFollow();
    sc_ObjectShake.run_CameraShake();
}

// The stage number is read from the button's object name, so renaming a button changes the stage
// it selects. A name without a number passes -1 on to SelectStage.
void Menu::btn_SelectStage(rt::GameObject* button) {
    if (button) SelectStage(rt::ui::AtNumber(button->name()).value_or(-1));
}

// Differs from btn_shield only in the stored PP_SHIELD value. Both write it before the scene move,
// and both must write it, or the value from an earlier press would remain.
void Menu::btn_Upgread() {
    csKey::SetInt(csKey::PP_SHIELD, 0);
    SceneMove_Upgrade();
}

void Menu::btn_shield() {
    csKey::SetInt(csKey::PP_SHIELD, 1);
    SceneMove_Upgrade();
}

// The dialog is built under the UI root above the sender. Without a sender or a root it returns
// before the click sound, so nothing happens at all.
void Menu::btn_Quit(rt::GameObject* sender) {
    rt::ui::UiRoot* root = sender ? sender->GetComponentInParent<rt::ui::UiRoot>() : nullptr;
    if (!root) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    rt::DialogRequest request;
    request.title = ui_Text_Localization::GetLocalizationText(kTextQuitGame);
    request.text = ui_Text_Localization::GetLocalizationText(kTextQuitQuestion);
    request.buttons[static_cast<std::size_t>(rt::DialogChoice::Positive)] = {
        ui_Text_Localization::GetLocalizationText(kTextQuitGame), [] { rt::Application::Quit(); }};
    // Cancel has no callback of its own; only the positive button carries an action.
    request.buttons[static_cast<std::size_t>(rt::DialogChoice::Negative)] = {
        ui_Text_Localization::GetLocalizationText(kTextCancel), nullptr};
    // Focus starts on cancel, so quitting takes a deliberate choice.
    request.focused = rt::DialogChoice::Negative;
    rt::ui::UiDialogService(*root->gameObject()).Show(std::move(request));
}
