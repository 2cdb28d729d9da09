#include "meta/Menu.hpp"

#include "core/DeveloperMode.hpp"
#include "core/Info.hpp"
#include "core/InGameInfo.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/TimeCtrlKey.hpp"
#include "core/csKey.hpp"
#include "core/ui_Text_Localization.hpp"
#include "meta/MenuGacha.hpp"
#include "meta/DailyMoneyMenu.hpp"
#include "meta/MapCamera.hpp"
#include "meta/Menu_MeshStageNum.hpp"
#include "meta/ShopMenu.hpp"
#include "meta/ct_CutsceneList.hpp"
#include "meta/ui_MapInfo.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/time/Time.hpp"
#include "platform/time/Waits.hpp"
#include "platform/ui/AtNumber.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/dialog/UiDialogService.hpp"
#include "platform/ui/focus/FocusNavigator.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Panel.hpp"
#include "platform/ui/widgets/ProgressBar.hpp"
#include "platform/ui/widgets/UiRoot.hpp"
#include "presentation/MoveMoneyCtl.hpp"
#include "rewards/AdsModify.hpp"
#include "rewards/NativePopupManager.hpp"
#include "rewards/TimeController.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

namespace {

using STATE = Menu_MeshStageNum::STATE;
using BASE = EnumList::BASEINFOTYPE;

constexpr int kTextQuitGame = 48;
constexpr int kTextQuitQuestion = 49;
constexpr int kTextCancel = 50;
constexpr int kLevelBonus = 10 * Info::BonusMoney;
constexpr float kUnlockDelay = 1.0f;       // seconds between the video's end and the unlock
constexpr float kNoNeedForHealth = 0.9f;   // above it the health video is not offered
constexpr float kFullHealth = 0.999f;      // the recovery time shows at or below it

int StarsIn(const InGameInfo::StarFlags& flags) { return static_cast<int>(std::count(flags.begin(), flags.end(), true)); }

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
        .Field("go_alram_Upgread", &Menu::go_alram_Upgread)
        .Field("go_alarm_HealthLack", &Menu::go_alarm_HealthLack)
        .Field("go_alram_StarLack", &Menu::go_alram_StarLack)
        .Field("go_alram_Shop", &Menu::go_alram_Shop)
        .Field("sc_MoveMoneyCtl", &Menu::sc_MoveMoneyCtl)
        .Field("health_progress", &Menu::health_progress)
        .Field("healthRecoverTimeLabel", &Menu::healthRecoverTimeLabel)
        .Field("StageScrollView", &Menu::StageScrollView)
        .Field("go_TutoList", &Menu::go_TutoList)
        .Field("go_btn_upgrade", &Menu::go_btn_upgrade)
        .Field("go_showDailyMoneyBtn", &Menu::go_showDailyMoneyBtn)
        .Field("go_btn_Developer", &Menu::go_btn_Developer)
        .Field("sc_ct_CutsceneList", &Menu::sc_ct_CutsceneList)
        .Field("sc_shop_Menu", &Menu::sc_shop_Menu)
        .Field("sc_MenuGacha", &Menu::sc_MenuGacha)
        .Field("sc_DailyMoneyMenu", &Menu::sc_DailyMoneyMenu);
}

Manager* Menu::Game() const { return Manager::Instance(); }

void Menu::Start() {
    if (sc_TouchCamera) sc_TouchCamera->SetMoveLock(false);
    Sound::Instance()->SoundState_Update();
    Sound::Instance()->Bgm(Sound::BGMLIST::Map);
    Manager* manager = Game();
    manager->Menu_Init();
    manager->Menu_ChrPos(tm_ChrPosList);
    if (StageScrollView) listOrigin_ = StageScrollView->transform()->localPosition();
    OpenTheMap();
}

int Menu::ValidStage(int stage, const char* what) const {
    const int last = std::max(StageCount(), 1) - 1;
    const int valid = std::clamp(stage, 0, last);
    if (valid != stage) spdlog::warn("map: the saved {} stage {} is not one of 0..{}; showing stage {}", what, stage, last, valid);
    return valid;
}

void Menu::OpenTheMap() {
    Manager* manager = Game();
    if (sc_ui_MapInfo) {
        sc_ui_MapInfo->Init();
        sc_ui_MapInfo->LevelBonusEvent = [this](const glm::vec3& from) { PayLevelBonus(from); };
    }
    CurrentNum = ValidStage(manager->GetCurrentStageNum(), "selected");
    StarCount_Update();
    ui_MoveStar();
    if (sc_ui_MapInfo) sc_ui_MapInfo->Show(0, CurrentNum);
    ModeChange(EnumList::MENU::Map);
    ui_MoneyCount_Update();
    ui_CashCount_Update();
    alram_Upgread_Check();
    HealthDisplay_Init();
    rt::SetActive(go_alarm_HealthLack, false);
    rt::SetActive(go_alram_StarLack, false);
    StageNum_Init();
    StageClear_Update();
    SetStage(CurrentNum);
    ShowCutsceneButtons(-1);
    if (sc_shop_Menu) sc_shop_Menu->onClose = [this] { btn_ShopClose(); };
    if (sc_DailyMoneyMenu) sc_DailyMoneyMenu->onClose = [this] { ModeChange(EnumList::MENU::Map); };
    Gacha_Init();
    // A new player is not held on the prologue: it counts as seen, and its marker before the
    // first stage plays it whenever he likes.
    if (manager->GetMaxCutsceneNum() <= 0 && manager->GetMaxStageNum() <= 0) SeeCutscene(0, 0);
    rt::SetActive(go_btn_upgrade, manager->GetMaxStageNum() > 0);
    rt::SetActive(go_btn_Developer, DeveloperMode::Enabled());
}

void Menu::Gacha_Init() {
    if (!sc_MenuGacha) return;
    sc_MenuGacha->modeChange = [this](EnumList::MENU menu) { ModeChange(menu); };
    sc_MenuGacha->countersChanged = [this] {
        ui_MoneyCount_Update();
        ui_CashCount_Update();
        alram_Upgread_Check();
    };
    sc_MenuGacha->tutoHide = [this] {
        for (const auto& hint : go_TutoList) rt::SetActive(hint, false);
    };
    if (Label_MoneyCount) sc_MenuGacha->tm_MoneyCounter = Label_MoneyCount->transform()->parent();
}

void Menu::HealthDisplay_Init() {
    TimeController* timer = TimeController::Instance();
    if (!timer) return;
    timer->IsInitComplete.Subscribe([this, timer](bool ready) {
        if (!ready) return;
        InGameInfo& info = Game()->GetInGameInfo();
        info.HealthCount()
            .Subscribe([this](float health) {
                if (health_progress) health_progress->SetValue(health);
                if (healthRecoverTimeLabel) rt::SetActive(healthRecoverTimeLabel->gameObject(), health <= kFullHealth);
            })
            .AddTo(this);
        timer->GetIntDailyRefresh(TimeCtrlKey::DailyVideoMoney)
            .Subscribe([this](int left) { rt::SetActive(go_showDailyMoneyBtn, left > 0); })
            .AddTo(this);
        timer->GetCountdown(TimeCtrlKey::RecoverHealthTime)
            .Subscribe([this](int seconds) {
                if (healthRecoverTimeLabel) healthRecoverTimeLabel->text = TimeController::GetCountdownStr(seconds);
            })
            .AddTo(this);
    }).AddTo(this);
}

void Menu::Update() {
    run_StageClick_Check();
    run_FocusFollow();
    sc_ObjectShake.run_CameraShake();
}

void Menu::ModeChange(EnumList::MENU menu) {
    Mode = menu;
    const bool map = menu == EnumList::MENU::Map;
    rt::SetActive(go_ui_Menu, map);
    rt::SetActive(go_ui_Markers, map);
    if (sc_shop_Menu && menu != EnumList::MENU::Shop) sc_shop_Menu->Hide();
    if (sc_DailyMoneyMenu && menu != EnumList::MENU::DailyMoney) sc_DailyMoneyMenu->Hide();
    if (sc_MenuGacha) sc_MenuGacha->ModeParts(menu);
    switch (menu) {
    case EnumList::MENU::Map:
        ShowCutsceneButtons(-1);
        if (sc_ct_CutsceneList) sc_ct_CutsceneList->Hide();
        break;
    case EnumList::MENU::Cutscene:
        ShowCutsceneButtons(0);
        break;
    case EnumList::MENU::Shop:
        ShowCutsceneButtons(-1);
        if (sc_shop_Menu) sc_shop_Menu->Show();
        break;
    case EnumList::MENU::DailyMoney:
        ShowCutsceneButtons(-1);
        if (sc_DailyMoneyMenu) sc_DailyMoneyMenu->Show();
        break;
    default:
        break;
    }
}

// Button 0 stays through a cut-scene; 1 closes an ordinary one, 2 the ending; -1 none.
void Menu::ShowCutsceneButtons(int last) {
    rt::SetActive(go_ui_Cutscene, last >= 0);
    for (int i = 0; i < static_cast<int>(go_btn_Cutscene.size()); ++i)
        rt::SetActive(go_btn_Cutscene[static_cast<std::size_t>(i)], last >= 0 && (i == 0 || i == last));
}

void Menu::StageNum_Init() {
    rt::Camera* game = MenuRay_Camera.get();
    for (const auto& marker : MeshStageNum) {
        if (!marker) continue;
        marker->Init(game, MenuUi_Camera.get());
        marker->SetStageClickEvent([this](int n) { SelectStage(n); });
    }
    for (const auto& marker : MeshCutsceneNum) {
        if (!marker) continue;
        marker->Init(game, MenuUi_Camera.get());
        marker->SetCutsceneClickEvent([this](int c, int s) { ShowCutscene(c, s); });
    }
}

void Menu::ui_StageBtn_Update() {
    Manager* manager = Game();
    const int max = std::clamp(manager->GetMaxStageNum(), 0, std::max(StageCount() - 1, 0));
    const int seen = manager->GetMaxCutsceneNum();
    for (int i = 0; i < StageCount(); ++i) {
        Menu_MeshStageNum* marker = MeshStageNum[static_cast<std::size_t>(i)].get();
        if (!marker) continue;
        marker->SetStage(i > max ? STATE::Lock : STATE::None);
        marker->ui_Alarm_Update(i == max);
    }
    for (int i = 0; i < static_cast<int>(MeshCutsceneNum.size()); ++i) {
        Menu_MeshStageNum* marker = MeshCutsceneNum[static_cast<std::size_t>(i)].get();
        if (!marker) continue;
        const int behind = marker->Cutscene_StageUnLockNum;
        marker->SetStage(max < behind ? STATE::Lock : STATE::Cutscene);
        // The stage behind a cut-scene opens once the cut-scene has been watched.
        if (max >= behind && i >= seen && behind >= 0 && behind < StageCount())
            if (Menu_MeshStageNum* stage = MeshStageNum[static_cast<std::size_t>(behind)].get()) stage->SetStage(STATE::Lock);
    }
    // The stage list follows the markers: a locked stage's button takes no press or focus.
    if (!StageScrollView) return;
    for (int i = 0; i < StageCount(); ++i)
        if (rt::GameObject* button = rt::GameObject::Find(fmt::format("Stage@{}", i)))
            if (auto* b = button->GetComponent<rt::ui::Button>())
                b->SetIsEnabled(MeshStageNum[static_cast<std::size_t>(i)] &&
                                MeshStageNum[static_cast<std::size_t>(i)]->State != STATE::Lock);
}

void Menu::StageClear_Update() {
    const int count = std::min(Info::StageMaxCount, StageCount());
    for (int stage = 0; stage < count; ++stage) {
        int cleared = -1;
        for (int lv = 0; lv < Info::StageLvCount; ++lv)
            if (StarCode(lv, stage) >= 7) cleared = lv;
        if (MeshStageNum[static_cast<std::size_t>(stage)]) MeshStageNum[static_cast<std::size_t>(stage)]->SetStageClearLv(cleared);
    }
}

void Menu::SelectStage(int stageNum) {
    if (stageNum < 0 || stageNum >= StageCount()) return;
    const Menu_MeshStageNum* marker = MeshStageNum[static_cast<std::size_t>(stageNum)].get();
    if (!marker || marker->State == STATE::Lock) return;
    SetStage(stageNum);
    if (sc_ui_MapInfo) {
        sc_ui_MapInfo->Show(0, stageNum);
        sc_ui_MapInfo->HideMoveStar();
    }
    ui_StarCount_Update();
}

void Menu::btn_SelectStage(rt::GameObject* button) {
    if (button) SelectStage(rt::ui::AtNumber(button->name()).value_or(-1));
}

void Menu::SetStage(int stageNum) {
    if (stageNum < 0 || StageCount() == 0) return;
    CurrentNum = std::min(stageNum, StageCount() - 1);
    Manager* manager = Game();
    manager->SetCurrentStageNum(CurrentNum);
    ShowMapSelect(CurrentNum);
    if (sc_TouchCamera && MeshStageNum[static_cast<std::size_t>(CurrentNum)])
        sc_TouchCamera->OnCameraMove(MeshStageNum[static_cast<std::size_t>(CurrentNum)]->transform()->position());
    const int level = FirstOpenLevel(CurrentNum);
    ShowStageLvLock(CurrentNum);
    SetStageLv(level);
    ScrollViewPos_Update(CurrentNum);
}

void Menu::ShowMapSelect(int num) {
    ui_StageBtn_Update();
    if (num >= 0 && num < StageCount() && MeshStageNum[static_cast<std::size_t>(num)])
        MeshStageNum[static_cast<std::size_t>(num)]->SetStage(STATE::Select);
}

int Menu::StarCode(int lv, int stageNum) {
    const int code = Game()->GetStageStar(0, lv, stageNum);
    return code >= 0 && code <= 8 ? code : 0;
}

int Menu::FirstOpenLevel(int stageNum) {
    for (int lv = 0; lv < Info::StageLvCount; ++lv)
        if ((!sc_ui_MapInfo || sc_ui_MapInfo->GetStageLevel(lv, stageNum)) && StarCode(lv, stageNum) < 8)
            return lv;
    return 0;
}

bool Menu::LevelOpen(int lv, int stageNum) {
    if (lv <= 0 || Game()->GetAllStageLv()) return true;
    // The nearest level below that the stage has must hold code 8.
    int below = lv - 1;
    while (below > 0 && sc_ui_MapInfo && !sc_ui_MapInfo->GetStageLevel(below, stageNum)) --below;
    return StarCode(below, stageNum) == 8;
}

void Menu::ShowStageLvLock(int stageNum) {
    if (!sc_ui_MapInfo) return;
    bool blocked = false;
    int offer = -1;
    for (int lv = 0; lv < Info::StageLvCount - 1; ++lv) {
        const int code = StarCode(lv, stageNum);
        if (sc_ui_MapInfo->GetStageLevel(lv, stageNum) && code < 8) blocked = true;
        // A lock stands before the next level; where the stage lacks it there is none to show.
        sc_ui_MapInfo->LockActive(lv, blocked && sc_ui_MapInfo->GetStageLevel(lv + 1, stageNum));
        if (code == 7) offer = lv;
    }
    sc_ui_MapInfo->ShowLockOff(offer);
}

void Menu::btn_SelectLevel(rt::GameObject* button) {
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    const int lv = button ? rt::ui::AtNumber(button->name()).value_or(0) : 0;
    if (!LevelOpen(lv, CurrentNum)) {
        if (sc_ui_MapInfo) sc_ui_MapInfo->Shake_LevelBox(lv);
        SetAlarmActive_StarLack(true, button->transform()->position().y);
        return;
    }
    SetStageLv(lv);
}

void Menu::SetStageLv(int lv) {
    if (sc_ui_MapInfo) {
        sc_ui_MapInfo->SelectLevel(lv);
        sc_ui_MapInfo->DefAlarm_Check(lv, CurrentNum);
    }
    Game()->SetStageLv(lv);
}

void Menu::SetAlarmActive_StarLack(bool state, float posY) {
    if (!go_alram_StarLack) return;
    go_alram_StarLack->SetActive(false);
    glm::vec3 at = go_alram_StarLack->transform()->position();
    at.y = posY;
    go_alram_StarLack->transform()->SetPosition(at);
    if (state) ShowHint(go_alram_StarLack);
}

void Menu::ShowHint(const rt::Ref<rt::GameObject>& hint) {
    if (!hint) return;
    hint->SetActive(false);
    hint->SetActive(true);
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
}

void Menu::ScrollViewPos_Update(int stage) {
    if (!StageScrollView) return;
    const float shift = static_cast<float>(stage * ScrollSize);
    StageScrollView->transform()->SetLocalPosition(listOrigin_ - glm::vec3(shift, 0.0f, 0.0f));
    if (auto* panel = StageScrollView->GetComponent<rt::ui::Panel>()) panel->clipOffset.x = shift;
}

void Menu::run_StageClick_Check() {
    if (Mode != EnumList::MENU::Map || busy_) return;
    const bool pressed = rt::Input::GetMouseButtonDown(0) ||
                         (rt::Input::touchCount() > 0 && rt::Input::GetTouch(0).phase == rt::TouchPhase::Began);
    if (!pressed || !MenuRay_Camera) return;
    const glm::vec2 pointer = rt::Input::touchCount() > 0 ? rt::Input::GetTouch(0).position : rt::Input::mousePosition();
    // A press on the interface is the interface's.
    if (rt::ui::UiSystem* ui = rt::ui::UiSystem::Current(); ui && ui->HitTest(pointer)) return;
    rt::RaycastHit hit;
    if (!rt::Physics::Raycast(MenuRay_Camera->ScreenPointToRay(pointer), rt::Physics::kInfinity, rt::Physics::kAllLayers, hit))
        return;
    rt::GameObject* go = hit.gameObject();
    if (!go) return;
    const int n = rt::ui::AtNumber(go->name()).value_or(-1);
    if (go->tag() == kStageTag) SelectStage(n);
    else if (go->tag() == kCutsceneTag && n >= 0 && n < static_cast<int>(MeshCutsceneNum.size()) && MeshCutsceneNum[static_cast<std::size_t>(n)] &&
             MeshCutsceneNum[static_cast<std::size_t>(n)]->State != STATE::Lock)
        ShowCutscene(n, std::min(MeshCutsceneNum[static_cast<std::size_t>(n)]->Cutscene_StageUnLockNum, 39));
}

void Menu::run_FocusFollow() {
    rt::ui::UiSystem* ui = rt::ui::UiSystem::Current();
    rt::ui::Button* focused = ui ? ui->focus().Highlighted() : nullptr;
    if (!focused || !StageScrollView || !focused->transform()->IsChildOf(StageScrollView->transform())) return;
    const int n = rt::ui::AtNumber(focused->gameObject()->name()).value_or(-1);
    if (n != CurrentNum) SelectStage(n);
}

void Menu::ShowCutscene(int cutsceneNum, int unLockStageNum) {
    if (!sc_ct_CutsceneList || Mode != EnumList::MENU::Map) return SeeCutscene(cutsceneNum, unLockStageNum);
    ModeChange(EnumList::MENU::Cutscene);
    if (sc_TouchCamera) sc_TouchCamera->SetMoveLock(true);
    sc_ct_CutsceneList->Show(cutsceneNum);
    SeeCutscene(cutsceneNum, unLockStageNum);
}

void Menu::SeeCutscene(int cutsceneNum, int unLockStageNum) {
    Game()->SetMaxCutsceneNum(cutsceneNum + 1);
    SetStage(unLockStageNum);
    if (sc_ui_MapInfo) sc_ui_MapInfo->Show(0, unLockStageNum);
    ui_StarCount_Update();
}

void Menu::ShowBtnSceneClose() {
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
    ShowCutsceneButtons(1);
}

void Menu::ShowBtnSceneEnding() {
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
    ShowCutsceneButtons(2);
}

void Menu::btn_SceneClose() {
    if (Mode != EnumList::MENU::Cutscene) return;
    if (sc_TouchCamera) sc_TouchCamera->SetMoveLock(false);
    Game()->OnStopTimeScale();
    rt::Time::SetTimeScale(1.0f);
    ModeChange(EnumList::MENU::Map);
    ui_StageBtn_Update();
    ShowMapSelect(CurrentNum);
}

void Menu::btn_OpenShop() {
    if (busy_ || Mode != EnumList::MENU::Map) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    ModeChange(EnumList::MENU::Shop);
}

void Menu::btn_ShopClose() {
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    ui_MoneyCount_Update();
    ui_CashCount_Update();
    StarCount_Update();  // the shop can grant stars
    ui_StarCount_Update();
    ModeChange(EnumList::MENU::Map);
}

void Menu::btn_DailyMoneyMenu() {
    if (busy_ || Mode != EnumList::MENU::Map) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    ModeChange(EnumList::MENU::DailyMoney);
}

void Menu::StarCount_Update() {
    Manager* manager = Game();
    UseStar = manager->GetUseStarCount_Total(0);
    TotalStar = manager->GetStageStarTotal(0);
}

void Menu::ShowStars(int total) {
    if (!Label_StarCount) return;
    const int extra = Game()->GetExtStar().Value();
    std::string text = rt::FormatNumber(total - UseStar, "#,##0") + " / " + rt::FormatNumber(total, "#,##0");
    if (extra > 0) text += fmt::format("({})", extra);
    Label_StarCount->text = text;
}

void Menu::ui_StarCount_Update() { ShowStars(TotalStar); }

void Menu::ui_MoveStar() {
    Manager* manager = Game();
    if (sc_ui_MapInfo) {
        sc_ui_MapInfo->SetMoveStarDeathEvent([this] { ui_MoveStarDeathEvent(); });
        sc_ui_MapInfo->HideMoveStar();
    }
    if (!manager->GetObtainStar()) {
        ui_StarCount_Update();
        return;
    }
    const InGameInfo::StarFlags won = manager->GetObtainStarInfo();
    TotalShaodowStar = TotalStar - StarsIn(won);
    ShowStars(TotalShaodowStar);
    if (sc_ui_MapInfo) sc_ui_MapInfo->OnObtainStar(manager->GetStageLv(), won);
    manager->SetObtainStar(false);
}

void Menu::ui_MoveStarDeathEvent() {
    TotalShaodowStar = std::min(TotalShaodowStar + 1, TotalStar);
    Game()->ObtainStar_Init();
    ShowStars(TotalShaodowStar);
    Sound::Instance()->Play(Sound::SOUNDMENU::GetStar_0);
}

void Menu::ui_MoneyCount_Update() {
    if (Label_MoneyCount) Label_MoneyCount->text = rt::FormatNumber(Game()->GetBaseInfo(BASE::Money_0), "#,##0");
}

void Menu::ui_CashCount_Update() {
    if (Label_Cash) Label_Cash->text = std::to_string(Game()->GetBaseInfo(BASE::CashCount));
}

void Menu::MoveMoneyDeathEvent() {
    Sound::Instance()->Play(Sound::SOUNDMENU::GetMoney_0);
    ShadowMoney += Info::BonusMoney;
    if (Label_MoneyCount) Label_MoneyCount->text = rt::FormatNumber(ShadowMoney, "#,##0");
}

void Menu::PayLevelBonus(const glm::vec3& from) {
    Manager* manager = Game();
    ShadowMoney = manager->GetBaseInfo(BASE::Money_0);
    manager->SetBaseInfo(BASE::Money_0, kLevelBonus, true);
    // Saved with the code 8 it pays for, so a game closed before the coins land keeps both.
    manager->Save_BaseInfo();
    if (sc_MoveMoneyCtl && Label_MoneyCount)
        sc_MoveMoneyCtl->Show(from, Label_MoneyCount->transform(), [this] { MoveMoneyDeathEvent(); });
    else
        ui_MoneyCount_Update();
}

void Menu::alram_Upgread_Check() {
    const bool on = csKey::GetInt(csKey::ALRAM_UPGREAD) == 1;
    if (on) ShowHint(go_alram_Upgread);
    else rt::SetActive(go_alram_Upgread, false);
}

void Menu::btn_LockOff(rt::GameObject* button) {
    if (busy_ || !button) return;
    const int lock = rt::ui::AtNumber(button->name()).value_or(0);
    const glm::vec3 from = button->transform()->position();
    busy_ = true;
    NativePopupManager::Popup(
        "解锁难度", "观看视频可获得大量金币并且解锁该难度", "解锁", "再看看", "",
        [this, lock, from] {
            AdsModify* ads = AdsModify::Instance();
            if (!ads) {
                busy_ = false;
                return;
            }
            ads->ShowVideo([this, lock, from] { UnlockWatched(lock, from); }, [this] { busy_ = false; });
        },
        [this] { busy_ = false; }, [this] { busy_ = false; });
}

void Menu::UnlockWatched(int lock, glm::vec3 from) {
    StopCoroutine(co_Unlock);
    co_Unlock = StartCoroutine(IE_UnlockWatched(lock, from));
}

rt::Co Menu::IE_UnlockWatched(int lock, glm::vec3 from) {
    co_await rt::WaitForSeconds{kUnlockDelay};
    Manager* manager = Game();
    if (sc_ui_MapInfo) {
        sc_ui_MapInfo->LockActive(lock, false);
        sc_ui_MapInfo->ShowLockOff(-1);
    }
    manager->SetCurrentStageNum(CurrentNum);
    manager->Save_StageStar(0, manager->GetStageLv(), CurrentNum, 8);
    PayLevelBonus(from);
    SetStageLv(lock + 1);
    StageClear_Update();
    sc_ObjectShake.OnCameraShake(EnumList::CAMERASHAKE::middle, true, tm_MenuCamera.get());
    Sound::Instance()->Play(Sound::SOUNDMENU::UnLock);
    busy_ = false;
}

void Menu::btn_Start() {
    if (busy_) return;
    Manager* manager = Game();
    rt::Reactive<float>& health = manager->GetInGameInfo().HealthCount();
    if (health.Value() + kHealthTolerance < Info::GameSpendHealthCount) {
        ShowHint(go_alarm_HealthLack);
        return;
    }
    CurrentNum = std::clamp(CurrentNum, 0, std::max(StageCount() - 1, 0));
    const std::string scene = SceneOf(CurrentNum);
    if (const rt::ContentLibrary* library = rt::ContentLibrary::Current(); library && !library->HasScene(scene)) {
        spdlog::warn("map: stage {} has no scene '{}' yet; it cannot be started", CurrentNum, scene);
        return;
    }
    health.SetValue(std::max(health.Value() - Info::GameSpendHealthCount, 0.0f));
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    if (sc_ui_MapInfo) sc_ui_MapInfo->HideMoveStar();
    manager->SetCurrentStageNum(CurrentNum);
    LeaveFor(scene);
}

// Saved now: the map reloads the progress from its files, whichever way it is come back to.
void Menu::LeaveFor(const std::string& scene) {
    busy_ = true;
    Game()->Save_BaseInfo();
    rt::SceneManager::LoadScene(scene);
}

std::string Menu::SceneOf(int stageNum) { return "Stage_" + std::to_string(stageNum); }

void Menu::btn_VideoGetHealth() {
    TimeController* timer = TimeController::Instance();
    if (busy_ || !timer) return;
    rt::Reactive<int>& left = timer->GetIntDailyRefresh(TimeCtrlKey::VideoAddHealthCount);
    rt::Reactive<float>& health = Game()->GetInGameInfo().HealthCount();
    const auto done = [this] { busy_ = false; };
    busy_ = true;
    if (left.Value() <= 0) {
        NativePopupManager::Popup("次数用完", "今日已没有领取体力的机会了", "ok", "", "", done, done, done);
        return;
    }
    if (health.Value() > kNoNeedForHealth) {
        NativePopupManager::Popup("无需领取", "您的体力还很多呢", "ok", "", "", done, done, done);
        return;
    }
    const std::string text = "观看视频后可领取" + rt::FormatNumber(Info::AddHealthCount, "P1") + "体力";
    NativePopupManager::Popup(
        "领取体力", text, "领取", "取消", "",
        [this, &left, done] {
            AdsModify* ads = AdsModify::Instance();
            if (!ads) return done();
            if (ads->IsVideoReady()) left.SetValue(left.Value() - 1);
            ads->ShowVideo(
                [this, done] {
                    rt::Reactive<float>& hp = Game()->GetInGameInfo().HealthCount();
                    hp.SetValue(hp.Value() + Info::AddHealthCount);
                    done();
                },
                done);
        },
        done, done);
}

void Menu::btn_Upgread() {
    csKey::SetInt(csKey::PP_SHIELD, 0);
    SceneMove_Upgrade();
}

void Menu::btn_shield() {
    csKey::SetInt(csKey::PP_SHIELD, 1);
    SceneMove_Upgrade();
}

void Menu::SceneMove_Upgrade() {
    if (busy_) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    Game()->ModeChange(EnumList::MENU::Upgread);
    csKey::SetInt(csKey::ALRAM_UPGREAD, 0);
    LeaveFor("2_Upgread");
}

void Menu::btn_TestStar() {
    Manager* manager = Game();
    const int levels = manager->GetAllStageLv() ? Info::StageLvCount : Info::StageLvCount - 1;
    for (int lv = 0; lv < levels; ++lv) {
        if (manager->GetStageStar(0, lv, CurrentNum) == 8) continue;
        manager->Save_StageStar(0, lv, CurrentNum, 8);
        if (lv > 0) manager->SetBaseInfo(BASE::Money_0, kLevelBonus, true);
    }
    manager->SetBaseInfo(BASE::AllStageLv, 1);
    if (sc_ui_MapInfo) sc_ui_MapInfo->Show(0, CurrentNum);
    manager->Save_BaseInfo();
    StageClear_Update();
    ShowStageLvLock(CurrentNum);
    ui_MoneyCount_Update();
}

void Menu::btn_Quit(rt::GameObject* sender) {
    rt::ui::UiRoot* root = sender ? sender->GetComponentInParent<rt::ui::UiRoot>() : nullptr;
    if (!root) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    rt::DialogRequest request;
    request.title = ui_Text_Localization::GetLocalizationText(kTextQuitGame);
    request.text = ui_Text_Localization::GetLocalizationText(kTextQuitQuestion);
    request.buttons[static_cast<std::size_t>(rt::DialogChoice::Positive)] = {
        ui_Text_Localization::GetLocalizationText(kTextQuitGame), [] { rt::Application::Quit(); }};
    request.buttons[static_cast<std::size_t>(rt::DialogChoice::Negative)] = {
        ui_Text_Localization::GetLocalizationText(kTextCancel), nullptr};
    request.focused = rt::DialogChoice::Negative;
    rt::ui::UiDialogService(*root->gameObject()).Show(std::move(request));
}
