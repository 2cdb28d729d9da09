#include "core/Manager.hpp"

#include "units/ChrList.hpp"
#include "core/DeveloperMode.hpp"
#include "core/FileSaveLoad.hpp"
#include "core/InGamePause.hpp"
#include "core/Info.hpp"
#include "core/csKey.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/controls/Controls.hpp"
#include "presentation/Ctl_Button.hpp"
#include "core/Entity_Language.hpp"
#include "core/Sound.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/ZS_Camera.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <set>

namespace {

rt::Ref<Manager> instance;

// A stored gacha table shorter than this is drawn anew.
constexpr std::size_t kGachaMinEntries = 90;

void SetActive(const rt::Ref<rt::GameObject>& go, bool state) {
    if (go) go->SetActive(state);
}

void ShowEntry(const std::vector<rt::Ref<rt::GameObject>>& list, std::size_t i) {
    if (i < list.size()) SetActive(list[i], true);
}

template <class T>
void RemoveFirst(std::vector<rt::Ref<T>>& list, const T* item) {
    const auto it = std::find_if(list.begin(), list.end(), [item](const rt::Ref<T>& r) { return r.get() == item; });
    if (it != list.end()) list.erase(it);
}

glm::vec3 OnPlane(const glm::vec3& p) { return {p.x, p.y, 0.0f}; }

// The floating icons and the HUD's key button come later; until then a step says so once per kind.
void IconNotShownYet(EnumList::EVENTLIST step) {
    static std::set<EnumList::EVENTLIST> told;
    if (told.insert(step).second) spdlog::debug("event step {}: its icon is not shown yet", EnumName(step));
}

}  // namespace

// ---------------------------------------------------------------- life cycle and modes

Manager* Manager::Instance() {
    if (Manager* found = Find()) return found;
    return rt::GameObject::Create("0_Manager")->AddComponent<Manager>();
}

Manager* Manager::Find() {
    if (!instance) instance = rt::FindObjectOfType<Manager>();
    return instance.get();
}

void Manager::Awake() {
    // The first manager stays the hub; a later one (a scene that brings its own) goes.
    if (instance && instance.get() != this) {
        spdlog::warn("a second manager on '{}' is removed; '{}' stays", gameObject()->name(), instance->gameObject()->name());
        SetEnabled(false);
        rt::Destroy(gameObject());
        return;
    }
    instance = this;
    rt::DontDestroyOnLoad(gameObject());
}

void Manager::Start() {
    // The loading screen has loaded the progress by now (it runs first).
    Save_BaseInfo();
    GachaInfo_Init();
    spdlog::info("manager: first frame");
}

void Manager::Update() {
    const rt::ui::Controls* controls = rt::ui::Controls::Current();
    if (controls && DeveloperMode::Enabled()) DeveloperKeys(*controls);
    AddVideoTiem_Update();
    if (!bGamePlay) return;
    // Truncation toward zero, as the block bookkeeping expects.
    if (sc_Player) PlayerBlockNum = static_cast<int>(GetPlayerPosX() * 0.125f);
    PlayTime += rt::Time::deltaTime();
    if (!controls) return;
    PauseKey(*controls);
    // While the window is open the hero takes no orders; keys still held move him on resume.
    if (!PauseOpen()) PlayKeys(*controls);
}

void Manager::OnApplicationPause(bool paused) {
    if (paused && CanPause() && sc_InGamePause && !sc_InGamePause->ActiveSelf()) sc_InGamePause->btn_Open_Game();
}

// Only a stage being played pauses: not its first moments, not after a win or a death.
bool Manager::CanPause() const { return bGamePlay && Mode == MENU::GamePlay; }

void Manager::ModeChange(MENU menu) {
    spdlog::info("mode {} -> {}", EnumName(Mode), EnumName(menu));
    Mode = menu;
    for (const auto& camera : go_Camera) SetActive(camera, false);
    for (const auto& root : go_Ui) SetActive(root, false);
    switch (menu) {
    case MENU::GamePlay:
        ShowEntry(go_Camera, 0);
        ShowEntry(go_Camera, 1);
        ShowEntry(go_Ui, 0);
        break;
    case MENU::StageComplete:
    case MENU::YouDie:
        ShowEntry(go_Camera, 0);
        ShowEntry(go_Camera, 1);
        break;
    default:
        break;
    }
}

void Manager::Menu_Init() {
    LoadInfo();
    bGamePlay = false;
    PlayerNum = 0;
    sc_Player = nullptr;
    if (sc_ChrList) {
        if (!sc_ChrList->sc_UnitPlayerList.empty()) sc_Player = sc_ChrList->sc_UnitPlayerList.front();
        sc_ChrList->NoPlayChr_Hide(-1);
    }
    if (!sc_Player) spdlog::error("Menu_Init: the hero list has no hero 0");
    // Whatever way the stage was left, the pause window does not come along to the map.
    if (sc_InGamePause) sc_InGamePause->PutAway();
    ModeChange(MENU::Map);
    SetActive(go_UiRoot_Play, false);
    BaseInfo_Init();
    ZombieList_Init();
    rt::Time::SetTimeScale(1.0f);
    SaveAddVideTime();
    SetEffectCameraActive(true);
}

void Manager::Menu_ChrPos(const std::vector<rt::Ref<rt::Transform>>& positions) {
    const int heroes = sc_ChrList ? static_cast<int>(sc_ChrList->sc_UnitPlayerList.size()) : 0;
    for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
        const auto& at = positions[static_cast<std::size_t>(i)];
        UnitPlayer* hero = i < heroes ? sc_ChrList->sc_UnitPlayerList[static_cast<std::size_t>(i)].get() : nullptr;
        if (!at || !hero) {
            spdlog::error("Menu_ChrPos: no hero or no position {}", i);
            continue;
        }
        hero->gameObject()->SetActive(true);
        hero->SetUnitPos(at->position());
        at->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void Manager::GamePlay_Init(const glm::vec3& position) {
    Sound::Instance()->Bgm(Sound::BGMLIST::Battle);
    if (sc_Player) sc_Player->SetUnitPos(position);
    if (sc_ChrList) sc_ChrList->NoPlayChr_Hide(PlayerNum);
    // A hero who stayed shown since his last stage starts this one afresh.
    if (sc_Player) sc_Player->Init();
    ModeChange(MENU::GamePlay);
    SetActive(go_UiRoot_Play, true);
    BaseInfo_Init();
    // A control button held when the last stage ended must not walk the hero into this one.
    ReleaseControlButtons();
    // A window left open over the map must not stand in the way of this stage's pause.
    if (sc_InGamePause) sc_InGamePause->PutAway();
    StartCoroutine(IE_GamePlay_Init(position));
    StageStar_Init();
    ZombieList_Init();
    NpcList_Init();
    ItemKey_Init();
    ObtainMoney = {0, 0};
    ObtainCash = 0;
}

rt::Co Manager::IE_GamePlay_Init(glm::vec3 position) {
    if (gameObject()->activeInHierarchy() && sc_Camera) sc_Camera->Init(position);
    // Play input starts a moment after the stage is set up.
    co_await rt::WaitForSeconds{0.1f};
    if (gameObject()->activeInHierarchy()) bGamePlay = true;
}

void Manager::BaseInfo_Init() {
    // Stages 0-8 pay 1 per money icon, 9-18 pay 2, 19-28 pay 3, ...
    StageMoneyValue = (GetCurrentStageNum() + 1) / 10 + 1;
    PlayerBlockNum = 0;
    PlayTime = 0.0f;
    sound_FootSound = Sound::SOUNDMENU::run_Pc;
}

void Manager::ZombieList_Init() {
    ZombieList.clear();
    for (UnitZombie* zombie : rt::FindObjectsOfType<UnitZombie>()) ZombieList.emplace_back(zombie);
}

void Manager::NpcList_Init() {
    bNpcActive = false;
    sc_NpcList.clear();
    sc_NpcEnemyList.clear();
    for (UnitNpc* npc : rt::FindObjectsOfType<UnitNpc>()) NpcList(npc->Side()).emplace_back(npc);
}

void Manager::GameStart(float delay) { StartCoroutine(IE_GameStart(delay)); }

rt::Co Manager::IE_GameStart(float delay) {
    co_await rt::WaitForSecondsRealtime{delay};
    if (gameObject()->activeInHierarchy()) bGamePlay = true;
}

void Manager::StageComplete() {
    for (const auto& zombie : ZombieList)
        if (zombie) zombie->MoveSpeed *= 0.7f;
    ModeChange(MENU::StageComplete);
    // Winning the newest stage unlocks the next one; replaying an older one changes nothing.
    const int stage = GetCurrentStageNum();
    if (GetBaseInfo(BASEINFOTYPE::Max_0_Stage) == stage) {
        rt::Analytics::CustomEvent("Stage UnLock ", {{"Stage", stage}});
        SetBaseInfo(BASEINFOTYPE::Max_0_Stage, stage + 1);
    }
    Save_BaseInfo();
}

void Manager::YouDie() {
    ModeChange(MENU::YouDie);
    // The stars picked up in this run are lost with it.
    StageStar_Init();
    Save_BaseInfo();
}

void Manager::btn_GoMenu() { rt::SceneManager::LoadScene("1_Menu"); }

bool Manager::GetAllStageLv() {
    bAllStageLv = GetBaseInfo(BASEINFOTYPE::AllStageLv) == 1;
    return bAllStageLv;
}

void Manager::SetEffectCameraActive(bool state) {
    for (const auto& camera : go_EffectCamera) SetActive(camera, state);
}

// ---------------------------------------------------------------- stage camera

void Manager::CameraAttach() {
    if (sc_Camera) sc_Camera->OnAttach(1.0f);
}

void Manager::CameraMoveStop() {
    if (sc_Camera) sc_Camera->CameraMoveStop();
}

bool Manager::isCameraMoveStop() const { return sc_Camera && sc_Camera->isCameraMoveStop(); }

void Manager::SetCameraPos(const glm::vec3& pos) {
    if (sc_Camera) sc_Camera->SetCameraPos(pos);
}

void Manager::IngameCameraPosUpdate() {
    if (sc_Camera && sc_Player) sc_Camera->CameraUpdate(GetPlayerFloorNum(), 0.0f);
}

void Manager::OnCameraShake(EnumList::CAMERASHAKE power, bool reStart) {
    if (sc_Camera) sc_Camera->OnCameraShake(power, reStart);
}

void Manager::OnCameraShake(float value, float time, bool reStart) {
    if (sc_Camera) sc_Camera->OnCameraShake(value, time, reStart);
}

float Manager::GetCamaraPosX() const { return sc_Camera ? sc_Camera->transform()->position().x : 0.0f; }

// ---------------------------------------------------------------- progress

InGameInfo& Manager::GetInGameInfo() {
    if (!sc_InGameInfo) sc_InGameInfo = GetComponentInChildren<InGameInfo>(true);
    if (!sc_InGameInfo) sc_InGameInfo = gameObject()->AddComponent<InGameInfo>();
    return *sc_InGameInfo;
}

int Manager::GetBaseInfo(BASEINFOTYPE type) { return GetInGameInfo().GetBaseInfo(type); }

void Manager::SetBaseInfo(BASEINFOTYPE type, int value, bool add) { GetInGameInfo().SetBaseInfo(type, value, add); }

void Manager::Load_BaseInfo() { GetInGameInfo().Load_BaseInfo(); }

void Manager::Save_BaseInfo() { GetInGameInfo().Save_BaseInfo(); }

int Manager::GetCurrentStageNum() {
    return GetBaseInfo(PlayerNum == 0 ? BASEINFOTYPE::Current_0_Stage : BASEINFOTYPE::Current_1_Stage);
}

void Manager::SetCurrentStageNum(int stage) {
    SetBaseInfo(PlayerNum == 0 ? BASEINFOTYPE::Current_0_Stage : BASEINFOTYPE::Current_1_Stage, stage);
}

int Manager::GetStageLv() { return GetBaseInfo(BASEINFOTYPE::StageLv_0); }

void Manager::SetStageLv(int lv) { SetBaseInfo(BASEINFOTYPE::StageLv_0, lv); }

int Manager::GetMaxStageNum() { return GetInGameInfo().GetMaxStageNum(PlayerNum); }

int Manager::GetMaxCutsceneNum() { return GetBaseInfo(BASEINFOTYPE::CtNum_0); }

void Manager::SetMaxCutsceneNum(int n) {
    if (GetMaxCutsceneNum() >= n) return;
    SetBaseInfo(BASEINFOTYPE::CtNum_0, n);
    Save_BaseInfo();
}

bool Manager::GetGachaPrice(int /*chr*/) { return GetBaseInfo(BASEINFOTYPE::Money_0) >= Info::Gacha_1_Price; }

void Manager::LoadInfo() {
    Load_Inventory();
    Load_StageStar();
    Load_BaseInfo();
}

void Manager::Load_Inventory() {
    GetInGameInfo().Load_Inventory();
    Load_EquipItem();
}

void Manager::Load_EquipItem() { GetInGameInfo().Load_EquipItem(); }

void Manager::Load_StageStar() { GetInGameInfo().Load_StageStar(); }

InGameInfo::InventoryRecord Manager::GetInventory(int chr, int type, int item) {
    return GetInGameInfo().GetInventory(chr, type < 2 ? 0 : type, item);
}

void Manager::SetExpInventoryItem(int chr, int type, int item, int lv, int exp) {
    GetInGameInfo().SetExpInventoryItem(chr, type, item, lv, exp);
}

InGameInfo::EquipArray& Manager::GetItemEquipInfo(int chr) { return GetInGameInfo().GetItemEquipInfo(chr); }

int Manager::GetItemEquipInfo(int chr, int slot) { return GetInGameInfo().GetItemEquipInfo(chr, slot); }

int Manager::GetItemEquipInfo(EnumList::EQUIPWEAPON slot) { return GetInGameInfo().GetItemEquipInfo(0, ToInt(slot)); }

void Manager::SetItemEquipInfo(int chr, const InGameInfo::EquipArray& equip) { GetInGameInfo().SetItemEquipInfo(chr, equip); }

int Manager::GetStageStar(int chr, int lv, int stage) { return GetInGameInfo().GetStageStar(chr, lv, stage); }

int Manager::GetCurrentStageStar() { return GetStageStar(PlayerNum, GetStageLv(), GetCurrentStageNum()); }

void Manager::Save_StageStar(int chr, int lv, int stage, int code) { GetInGameInfo().Save_StageStar(chr, lv, stage, code); }

void Manager::Save_StageStar() { GetInGameInfo().Save_StageStar(PlayerNum, GetStageLv(), GetCurrentStageNum()); }

void Manager::StageStar_Init() { GetInGameInfo().CurrentStar_Init(PlayerNum, GetStageLv(), GetCurrentStageNum()); }

void Manager::AddStar(int star) { GetInGameInfo().AddStar(PlayerNum, GetStageLv(), GetCurrentStageNum(), star); }

bool Manager::GetStageTmpStar(int star) { return GetInGameInfo().GetStageTmpStar(star); }

int Manager::GetStageStarTotal(int chr) { return GetInGameInfo().GetStageStar_Total(chr); }

rt::Reactive<int>& Manager::GetExtStar() { return GetInGameInfo().ExtStarCount(); }

int Manager::GetUseStarCount(int chr, int type, int item) { return GetInGameInfo().GetUseStarCount(chr, type, item); }

int Manager::GetUseStarCount_Total(int chr) { return GetInGameInfo().GetUseStarCount_Total(chr); }

bool Manager::GetObtainStar() { return GetInGameInfo().GetObtainStar(); }

void Manager::SetObtainStar(bool state) { GetInGameInfo().SetObtainStar(state); }

const InGameInfo::StarFlags& Manager::GetObtainStarInfo() { return GetInGameInfo().GetObtainStarInfo(); }

void Manager::ObtainStar_Init() { GetInGameInfo().ObtainStar_Init(); }

void Manager::AddItemKey(EnumList::TRIGGERITEMKEY key, int n) { GetInGameInfo().AddItemKey(key, n); }

int Manager::GetItemKey(EnumList::TRIGGERITEMKEY key) { return GetInGameInfo().GetItemKey(key); }

void Manager::ItemKey_Init() { GetInGameInfo().ItemKey_Init(); }

// ---------------------------------------------------------------- ad clocks

void Manager::SaveAddVideTime() {
    csKey::AddVideoTime(static_cast<int>(AddVideoTime));
    AddVideoTime = 0.0f;
}

void Manager::AddVideoTiem_Update() { AddVideoTime += rt::Time::unscaledDeltaTime(); }

// ---------------------------------------------------------------- timing

rt::Co Manager::WaitForSecondsIgnoreTimeScale(float time) {
    // Checked at the end of each frame, so even a wait of no time lasts into the frame's end.
    const float end = rt::Time::realtimeSinceStartup() + time;
    do {
        co_await rt::WaitForEndOfFrame{};
    } while (rt::Time::realtimeSinceStartup() < end);
}

void Manager::GameObjectActive(rt::GameObject* obj, bool state, float delay) {
    StartCoroutine(IE_GameObjectActive(obj, state, delay));
}

rt::Co Manager::IE_GameObjectActive(rt::Ref<rt::GameObject> obj, bool state, float delay) {
    co_await rt::WaitForSecondsRealtime{delay};
    if (gameObject()->activeInHierarchy() && obj) obj->SetActive(state);
}

void Manager::TrailMove(rt::Transform* tm, const glm::vec3& target, float delay) {
    StartCoroutine(IE_TrailMove(tm, target, delay));
}

rt::Co Manager::IE_TrailMove(rt::Ref<rt::Transform> tm, glm::vec3 target, float delay) {
    co_await rt::WaitForSeconds{delay};
    if (gameObject()->activeInHierarchy() && tm) tm->SetPosition(target);
}

void Manager::OnStopCoroutine(const rt::CoHandle& seq) {
    if (seq) StopCoroutine(seq);
}

void Manager::StartTimeScale(rt::Co sequence) {
    OnStopTimeScale();
    co_TimeScale = StartCoroutine(std::move(sequence));
}

void Manager::OnDeleyTimeScale(float delay, float scale) { StartTimeScale(IE_DeleyTimeScale(delay, scale)); }

rt::Co Manager::IE_DeleyTimeScale(float delay, float scale) {
    co_await rt::WaitForSecondsRealtime{delay};
    if (gameObject()->activeInHierarchy()) rt::Time::SetTimeScale(scale);
}

void Manager::OnTimeScale(float step) { StartTimeScale(IE_TimeScale(step > 0.0f ? 1.0f : 0.0f, step, 0.1f)); }

void Manager::OnStopTimeScale() { OnStopCoroutine(co_TimeScale); }

rt::Co Manager::IE_TimeScale(float target, float step, float delay) {
    co_await rt::WaitForSecondsRealtime{delay};
    if (!gameObject()->activeInHierarchy()) co_return;
    const float scale = rt::Time::timeScale();
    if (target >= 1.0f) {
        if (scale >= 1.0f) co_return;
        rt::Time::SetTimeScale(std::min(scale + step, 1.0f));
    } else {
        if (scale <= 0.0f) co_return;
        const float next = scale + step;
        rt::Time::SetTimeScale(next <= 0.0f ? 0.0f : next);
    }
    // Each pass hands over to the next one, which becomes the current time-scale sequence.
    co_TimeScale = StartCoroutine(IE_TimeScale(target, step, delay));
}

// ---------------------------------------------------------------- input relays

void Manager::DeveloperKeys(const rt::ui::Controls& controls) {
    // An open pause window holds the time scale at 0.
    if (controls.Down("SlowTime") && !PauseOpen()) rt::Time::SetTimeScale(0.1f);
    if (controls.Down("NormalTime") && !PauseOpen()) rt::Time::SetTimeScale(1.0f);
    if (controls.Up("GoToMap")) {
        // From an open pause window this is leaving the stage, so the window does not follow.
        if (PauseOpen()) sc_InGamePause->btn_Exit_Game();
        else btn_GoMenu();
    }
    if (controls.Up("HeroToOrigin")) {
        if (sc_Player) sc_Player->SetUnitPos(glm::vec3(0.0f));
        CameraAttach();
    }
}

void Manager::PauseKey(const rt::ui::Controls& controls) {
    if (Mode != MENU::GamePlay || !controls.Down("Pause")) return;
    if (!sc_InGamePause) {
        spdlog::warn("pause: the manager has no pause window");
        return;
    }
    if (sc_InGamePause->ActiveSelf()) sc_InGamePause->btn_Play();
    else sc_InGamePause->btn_Open_Game();
}

bool Manager::PauseOpen() const { return sc_InGamePause && sc_InGamePause->IsOpen(); }

// The combat controls (Gun0, Gun1, Hammer, Item, Key) wait for the hero's combat; they stay in
// the table and drive nothing yet.
void Manager::PlayKeys(const rt::ui::Controls& controls) {
    const bool left = controls.Held("MoveLeft");
    const bool right = controls.Held("MoveRight");
    if (left) btn_Move(EnumList::DIR::Left);
    if (right) btn_Move(EnumList::DIR::Right);
    // Letting go of the last move input stops the hero like letting go of the on-screen button.
    if ((controls.Up("MoveLeft") || controls.Up("MoveRight")) && !MoveHeld()) btn_PlayerIdle();
    if (controls.Down("Jump")) btn_Jump();
    // On the ground or in the air Down has nothing to let go of.
    if (controls.Down("Down") && sc_Player && sc_Player->isHolding()) btn_Down();
}

bool Manager::MoveHeld() const {
    const rt::ui::Controls* controls = rt::ui::Controls::Current();
    if (controls && (controls->Held("MoveLeft") || controls->Held("MoveRight"))) return true;
    const auto buttons = rt::FindObjectsOfType<Ctl_Button>();
    return std::any_of(buttons.begin(), buttons.end(), [](const Ctl_Button* b) {
        return b->bPressed && (b->Type == EnumList::BTNLIST::btn_MoveLeft || b->Type == EnumList::BTNLIST::btn_MoveRight);
    });
}

bool Manager::PlayerBlocked() const { return sc_Player->MainState == EnumList::UNITACTION::death; }

void Manager::btn_Move(EnumList::DIR dir) {
    MoveJoystickDir = dir;
    if (!sc_Player) return;
    const float moved = sc_Player->Move(dir);
    if (sc_Camera) sc_Camera->CameraUpdate(sc_Player->FloorNum, dir == EnumList::DIR::Right ? moved : -moved);
}

void Manager::btn_Jump() {
    if (sc_Player && !PlayerBlocked()) sc_Player->OnJump(MoveJoystickDir);
}

void Manager::btn_Down() {
    if (sc_Player && !PlayerBlocked()) sc_Player->OnDown();  // death is final for the stage
}

void Manager::btn_PlayerIdle() {
    if (!sc_Player) return;
    const auto state = sc_Player->MainState;
    if (state == EnumList::UNITACTION::push || state == EnumList::UNITACTION::run) sc_Player->MoveStop();
}

void Manager::ReleaseControlButtons() {
    for (Ctl_Button* button : rt::FindObjectsOfType<Ctl_Button>()) button->Init();
}

void Manager::AttackStop() {
    if (!sc_Player) return;
    sc_Player->bBtnAttack = false;
    if (UnitAnimation* animation = sc_Player->sc_UnitAnimation.get()) animation->SetLayerWeight(0.0f);
}

void Manager::MoveJostickDir_Init() {
    if (!sc_Player) return;
    MoveJoystickDir = sc_Player->Dir;
    UnitAnimation* animation = sc_Player->sc_UnitAnimation.get();
    if (animation && sc_Player->MainState == EnumList::UNITACTION::climb_ing) animation->Play("climb_ing01", 0, 0.1f);
}

// ---------------------------------------------------------------- registries and queries

void Manager::AddZombie(UnitZombie* zombie) {
    if (!zombie) return;
    const bool listed = std::any_of(ZombieList.begin(), ZombieList.end(),
                                    [zombie](const rt::Ref<UnitZombie>& r) { return r.get() == zombie; });
    if (!listed) ZombieList.emplace_back(zombie);
}

void Manager::DelZombie(UnitZombie* zombie) { RemoveFirst(ZombieList, zombie); }

glm::vec3 Manager::GetZombiePos_Vector2(int i) const { return OnPlane(ZombieList.at(i)->transform()->position()); }

std::array<float, 4> Manager::GetZombieCollBoxSize(int i) const { return ZombieList.at(i)->GetCollBoxSize(); }

std::vector<rt::Ref<UnitNpc>>& Manager::NpcList(NPCTYPE type) {
    return type == NPCTYPE::Enemy ? sc_NpcEnemyList : sc_NpcList;
}

const std::vector<rt::Ref<UnitNpc>>& Manager::NpcList(NPCTYPE type) const {
    return type == NPCTYPE::Enemy ? sc_NpcEnemyList : sc_NpcList;
}

void Manager::AddNpc(NPCTYPE type, UnitNpc* npc) {
    if (npc) NpcList(type).emplace_back(npc);
}

void Manager::DelNpc(NPCTYPE type, UnitNpc* npc) { RemoveFirst(NpcList(type), npc); }

UnitNpc* Manager::GetNpc(NPCTYPE type, int i) const { return NpcList(type).at(i).get(); }

int Manager::GetNpcFloorNum(NPCTYPE type, int i) const { return NpcList(type).at(i)->FloorNum; }

int Manager::GetNpcBlockNum(NPCTYPE type, int i) const { return NpcList(type).at(i)->BlockNum; }

float Manager::GetNpcPosX(NPCTYPE type, int i) const { return NpcList(type).at(i)->transform()->position().x; }

glm::vec3 Manager::GetNpcPos_Vector2(NPCTYPE type, int i) const {
    return OnPlane(NpcList(type).at(i)->transform()->position());
}

std::array<float, 4> Manager::GetCollBoxSize(NPCTYPE type, int i) const {
    return NpcList(type).at(i)->GetCollBoxSize();
}

glm::vec3 Manager::GetPlayerPos() const { return sc_Player->transform()->position(); }

glm::vec3 Manager::GetPlayerPos_Vector2() const { return OnPlane(GetPlayerPos()); }

int Manager::GetPlayerFloorNum() const { return sc_Player->FloorNum; }

int Manager::GetPlayerBlockNum() const { return sc_Player->BlockNum; }

std::array<float, 4> Manager::GetPlayerCollBoxSize() const { return sc_Player->GetCollBoxSize(); }

int Manager::GetPlayerHpMax() const { return sc_Player->Hp; }

bool Manager::GetPlayerEnter(float x, float y) const { return sc_Player->GetPlayerEnter(x, y); }

float Manager::GetZombieTarget(int floor) const { return GetPlayerFloorNum() == floor ? GetPlayerPosX() : -1.0f; }

int Manager::GetBlockNum(int /*floor*/, float /*x*/) const { return 0; }

void Manager::OnBlockCombine(int /*floorNum*/, int /*blockNum0*/, int /*blockNum1*/) {}

// ---------------------------------------------------------------- stage events

void Manager::OnIngameEvent(rt::GameObject* runGo, std::shared_ptr<IngameEventList> info, int showPlayNum) {
    if (!info || !runGo || !runGo->activeInHierarchy()) return;
    if (showPlayNum < 0 || showPlayNum >= static_cast<int>(info->HitTime.size())) return;
    StartCoroutine(IE_OnEvent(runGo, std::move(info), showPlayNum));
}

rt::Co Manager::IE_OnEvent(rt::Ref<rt::GameObject> runGo, std::shared_ptr<IngameEventList> info, int showPlayNum) {
    co_await rt::WaitForSeconds{info->HitTime[showPlayNum]};
    // A step whose object went away drops the rest of the list with it.
    if (!gameObject()->activeInHierarchy() || !runGo || !runGo->activeInHierarchy()) co_return;
    if (showPlayNum >= static_cast<int>(info->EventList.size())) {
        spdlog::error("'{}': event list has {} steps but {} delays; the rest is dropped", runGo->name(),
                      info->EventList.size(), info->HitTime.size());
        co_return;
    }
    RunEventStep(info->EventList[showPlayNum]);
    if (showPlayNum < static_cast<int>(info->SoundList.size())) Sound::Instance()->Play(info->SoundList[showPlayNum]);
    OnIngameEvent(runGo.get(), std::move(info), showPlayNum + 1);
}

void Manager::RunEventStep(EnumList::EVENTLIST step) {
    switch (step) {
    case EnumList::EVENTLIST::StageComplete:
        StageComplete();
        break;
    case EnumList::EVENTLIST::ItemKey_Heal:
        AddItemKey(EnumList::TRIGGERITEMKEY::Heal, 1);
        IconNotShownYet(step);
        break;
    case EnumList::EVENTLIST::ItemKey_Electric:
        AddItemKey(EnumList::TRIGGERITEMKEY::Electric, 1);
        break;
    case EnumList::EVENTLIST::ItemKey_Key:
        AddItemKey(EnumList::TRIGGERITEMKEY::Key, 1);
        IconNotShownYet(step);
        break;
    case EnumList::EVENTLIST::CashBox:
        IconNotShownYet(step);
        break;
    case EnumList::EVENTLIST::NpcOn:
        bNpcActive = true;
        break;
    case EnumList::EVENTLIST::NpcOff:
        bNpcActive = false;
        break;
    default:
        break;
    }
}

void Manager::AddObtainMoney(BASEINFOTYPE type, int value) {
    ObtainMoney[type == BASEINFOTYPE::Money_0 ? 0 : 1] += value;
}

int Manager::GetObtatinMoney(BASEINFOTYPE type) const { return ObtainMoney[type == BASEINFOTYPE::Money_0 ? 0 : 1]; }

// ---------------------------------------------------------------- gacha table

void Manager::GachaInfo_Init() {
    GachaInfo_Init(FileSaveLoad::Load_GachaInfo());
    // This run keeps the prizes it read; the next one finds a full table.
    if (dic_GachaInfo.size() < kGachaMinEntries) FileSaveLoad::CreateGachaInfoFile();
}

void Manager::GachaInfo_Init(std::string_view gachaText) {
    dic_GachaInfo.clear();
    const std::vector<int> codes = Info::GetStringToArray(gachaText);
    for (int k = 0; k < static_cast<int>(codes.size()); ++k) {
        const int code = codes[k];
        // The tens give the inventory type (capped at 5), the rest the item number.
        const int type = std::clamp(code / 10, 0, 5);
        dic_GachaInfo[k] = {type, code - 10 * type};
    }
}

std::optional<GachaPrize> Manager::GetGachaInfo(int num) const {
    const auto it = dic_GachaInfo.find(num);
    if (it == dic_GachaInfo.end()) return std::nullopt;
    return it->second;
}

void Manager::Describe(rt::TypeDescription<Manager>& t) {
    t.Field("go_Camera", &Manager::go_Camera)
        .Field("go_EffectCamera", &Manager::go_EffectCamera)
        .Field("go_UiRoot_Play", &Manager::go_UiRoot_Play)
        .Field("go_Ui", &Manager::go_Ui)
        .Field("sc_ChrList", &Manager::sc_ChrList)
        .Field("sc_InGameInfo", &Manager::sc_InGameInfo)
        .Field("Text_Language", &Manager::Text_Language)
        .Field("sc_Camera", &Manager::sc_Camera)
        .Field("sc_InGamePause", &Manager::sc_InGamePause)
        .Field("LightSizeX", &Manager::LightSizeX)
        .Field("LightSizeY", &Manager::LightSizeY);
}
