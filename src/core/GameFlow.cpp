#include "core/GameFlow.hpp"

#include "core/CameraRelay.hpp"
#include "core/FloatingIcons.hpp"
#include "core/InGamePause.hpp"
#include "core/Manager.hpp"
#include "core/ObjectPoolRelay.hpp"
#include "core/PlayControls.hpp"
#include "core/ResultScreen.hpp"
#include "core/Sound.hpp"
#include "core/StageHud.hpp"
#include "core/StageListener.hpp"
#include "core/UnitRoster.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/time/Time.hpp"

#include <spdlog/spdlog.h>

namespace {

void Hide(const rt::Ref<ResultScreen>& screen) {
    if (screen) screen->gameObject()->SetActive(false);
}

void Tell(Manager& manager, StageListener::Outcome outcome) {
    if (StageListener* listener = StageListener::Current()) listener->StageEnded(manager, outcome);
}

void ShowEntry(const std::vector<rt::Ref<rt::GameObject>>& list, std::size_t i) {
    if (i < list.size()) rt::SetActive(list[i], true);
}

}  // namespace

bool GameFlow::ManagerActive() const { return manager_.gameObject()->activeInHierarchy(); }

void GameFlow::ModeChange(EnumList::MENU menu) {
    using MENU = EnumList::MENU;
    spdlog::info("mode {} -> {}", EnumName(manager_.Mode), EnumName(menu));
    manager_.Mode = menu;
    for (const auto& camera : manager_.go_Camera) rt::SetActive(camera, false);
    for (const auto& root : manager_.go_Ui) rt::SetActive(root, false);
    if (menu == MENU::GamePlay || menu == MENU::StageComplete || menu == MENU::YouDie) {
        ShowEntry(manager_.go_Camera, 0);
        ShowEntry(manager_.go_Camera, 1);
    }
    if (menu == MENU::GamePlay) ShowEntry(manager_.go_Ui, 0);
}

void GameFlow::Menu_Init() {
    // The pause window's exit or a developer key: the stage is left unfinished.
    if (manager_.Mode == EnumList::MENU::GamePlay) Tell(manager_, StageListener::Outcome::Left);
    manager_.LoadInfo();
    manager_.bGamePlay = false;
    manager_.PlayerNum = 0;
    manager_.Units().ChooseHero(manager_.PlayerNum);
    // Whatever way the stage was left, the pause window does not come along to the map.
    if (manager_.sc_InGamePause) manager_.sc_InGamePause->PutAway();
    Hide(manager_.sc_StageComplete);
    Hide(manager_.sc_YouDie);
    ModeChange(EnumList::MENU::Map);
    rt::SetActive(manager_.go_UiRoot_Play, false);
    manager_.Pools().HideAll();
    manager_.Icons().IconHideAll();
    BaseInfo_Init();
    ZombieList_Init();
    manager_.WeaponEquip_Init();
    EquipButtons_Init();
    rt::Time::SetTimeScale(1.0f);
    manager_.ShowTuto(-1);
    manager_.Icons().HideIconDamage_All();
    manager_.SaveAddVideTime();
    manager_.SetEffectCameraActive(true);
}

void GameFlow::GamePlay_Init(const glm::vec3& position) {
    Sound::Instance()->Bgm(Sound::BGMLIST::Battle);
    manager_.Units().PlaceHero(position);
    ModeChange(EnumList::MENU::GamePlay);
    rt::SetActive(manager_.go_UiRoot_Play, true);
    StageHud& hud = manager_.Hud();
    hud.OnFade_OutandIn(position, manager_.GetStageLv(), manager_.GetCurrentStageNum());
    BaseInfo_Init();
    // A control button held when the last stage ended must not walk the hero into this one.
    manager_.ReleaseControlButtons();
    // A window left open over the map must not stand in the way of this stage's pause.
    if (manager_.sc_InGamePause) manager_.sc_InGamePause->PutAway();
    manager_.StartCoroutine(IE_GamePlay_Init(position));
    manager_.StageStar_Init();
    hud.ui_MoneyUpdate(manager_.GetBaseInfo(EnumList::BASEINFOTYPE::Money_0));
    hud.ui_CashUpdate(manager_.GetBaseInfo(EnumList::BASEINFOTYPE::CashCount));
    hud.ui_btn_AttackImg_Update(manager_.GetItemEquipInfo(manager_.PlayerNum));
    hud.HideBtnKey();
    ZombieList_Init();
    NpcList_Init();
    manager_.PlayerInfo_Init();
    manager_.ItemKey_Init();
    manager_.ObtainMoney = {0, 0};
    manager_.ObtainCash = 0;
    manager_.StageKillCount = 0;
    hud.ui_Img_NpcUpdate();
    if (StageListener* listener = StageListener::Current()) listener->StageEntered(manager_);
}

rt::Co GameFlow::IE_GamePlay_Init(glm::vec3 position) {
    if (ManagerActive()) manager_.Camera().Init(position);
    // Play input starts a moment after the stage is set up.
    co_await rt::WaitForSeconds{0.1f};
    if (ManagerActive()) manager_.bGamePlay = true;
}

void GameFlow::BaseInfo_Init() {
    // Stages 0-8 pay 1 per money icon, 9-18 pay 2, 19-28 pay 3, ...
    manager_.StageMoneyValue = (manager_.GetCurrentStageNum() + 1) / 10 + 1;
    manager_.PlayerBlockNum = 0;
    manager_.PlayTime = 0.0f;
    manager_.sound_FootSound = Sound::SOUNDMENU::run_Pc;
    manager_.Units().OnWeaponEquip_Init();
}

void GameFlow::ZombieList_Init() {
    StageHud& hud = manager_.Hud();
    hud.SetStage(manager_.GetStageLv(), manager_.GetCurrentStageNum());
    // The map may open with no hero chosen (a scene without heroes); his bar waits for him.
    if (manager_.sc_Player) hud.Hp_Init(manager_.GetPlayerHpMax());
    hud.ui_StageStar_Init(manager_.GetCurrentStageStar());
    manager_.Units().ZombieList_Init();
}

void GameFlow::EquipButtons_Init() {
    // The second gun's and the item's buttons stand only with something equipped there.
    StageHud& hud = manager_.Hud();
    hud.BtnGunAttack2_Active(manager_.GetItemEquipInfo(EnumList::EQUIPWEAPON::Gun_1) != -1);
    hud.BtnItemActive(manager_.GetItemEquipInfo(EnumList::EQUIPWEAPON::Item) != -1);
}

void GameFlow::NpcList_Init() {
    manager_.bNpcActive = false;
    manager_.Units().NpcList_Init();
}

void GameFlow::GameStart(float delay) { manager_.StartCoroutine(IE_GameStart(delay)); }

rt::Co GameFlow::IE_GameStart(float delay) {
    co_await rt::WaitForSecondsRealtime{delay};
    if (ManagerActive()) manager_.bGamePlay = true;
}

bool GameFlow::StageOver() const {
    return manager_.Mode == EnumList::MENU::StageComplete || manager_.Mode == EnumList::MENU::YouDie;
}

void GameFlow::StageComplete() {
    // A stage ends once: a second finish would pay the result again, a fall after the win
    // would take back its stars.
    if (StageOver()) return;
    manager_.Units().SlowZombies(0.7f);
    ModeChange(EnumList::MENU::StageComplete);
    if (manager_.sc_StageComplete) manager_.sc_StageComplete->Show();
    // Winning the newest stage unlocks the next one; replaying an older one changes nothing.
    const int stage = manager_.GetCurrentStageNum();
    if (manager_.GetBaseInfo(EnumList::BASEINFOTYPE::Max_0_Stage) == stage) {
        rt::Analytics::CustomEvent("Stage UnLock ", {{"Stage", stage}});
        manager_.SetBaseInfo(EnumList::BASEINFOTYPE::Max_0_Stage, stage + 1);
    }
    manager_.Save_BaseInfo();
    Tell(manager_, StageListener::Outcome::Won);
}

void GameFlow::YouDie() {
    if (StageOver()) return;
    ModeChange(EnumList::MENU::YouDie);
    // The stars picked up in this run are lost with it.
    manager_.StageStar_Init();
    manager_.Save_BaseInfo();
    if (manager_.sc_YouDie) manager_.sc_YouDie->Show();
    manager_.Hud().Hide_Fade_OutandIn();
    Tell(manager_, StageListener::Outcome::Died);
}
