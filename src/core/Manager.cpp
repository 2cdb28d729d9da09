/*
 * Keeps one manager alive across scenes and routes calls from the stage, the screens and the
 * loading screen to the parts behind it. Four parts are built with the manager and five more
 * together on first use, while progress calls go through GetInGameInfo, which finds or adds the
 * store. Awake and Find share one cached reference to settle which manager counts. Start expects
 * the progress to be loaded already. Each frame Update advances the ad clock, and only while
 * bGamePlay is set does it go on to the hero's block, the play time and the stage keys.
 */
#include "core/Manager.hpp"

#include "core/CameraRelay.hpp"
#include "core/DeveloperMode.hpp"
#include "core/FloatingIcons.hpp"
#include "core/GameFlow.hpp"
#include "core/HealthRecovery.hpp"
#include "core/Info.hpp"
#include "core/ManagerParts.hpp"
#include "core/ObjectPoolRelay.hpp"
#include "core/PlayControls.hpp"
#include "core/StageBlocks.hpp"
#include "core/StageEventRunner.hpp"
#include "core/StageHud.hpp"
#include "core/TimeScaleControl.hpp"
#include "core/TutoRelay.hpp"
#include "core/UnitRoster.hpp"
#include "core/csKey.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

#include <spdlog/spdlog.h>

namespace {

// Set by Awake or by the search in Find, whichever comes first. Everything that asks for the
// manager goes through it, so a manager that is being removed must not be stored here.
rt::Ref<Manager> instance;

}  // namespace

// The parts receive *this while the manager is still being built, and members declared after them,
// such as gacha_ and units_, do not exist yet. A part's constructor may keep the reference but
// must not call back through it. The parts that MakeParts supplies start out null.
Manager::Manager()
    : flow_(std::make_unique<GameFlow>(*this)),
      timeScale_(std::make_unique<TimeScaleControl>(*this)),
      events_(std::make_unique<StageEventRunner>(*this)),
      tuto_(std::make_unique<TutoRelay>()) {}

// Defaulted here and not in the header, because the unique_ptr members point to types the header
// only forward-declares, and deleting them needs the complete types included above.
Manager::~Manager() = default;

// ---------------------------------------------------------------- the collaborators

void Manager::MakeParts() {
    // One call fills all five pointers, so the first use of Units() also makes the controls,
    // camera, health and pools. Each accessor tests only its own pointer, so Make has to supply
    // every part: a null one would have the whole set replaced on the next request, and references
    // to the old parts would dangle. Make must not use these accessors either, as the members stay
    // empty until it returns.
    ManagerParts parts = ManagerParts::Make(*this);
    units_ = std::move(parts.units);
    controls_ = std::move(parts.controls);
    camera_ = std::move(parts.camera);
    health_ = std::move(parts.health);
    pools_ = std::move(parts.pools);
}

UnitRoster& Manager::Units() {
    if (!units_) MakeParts();
    return *units_;
}

// The const is cast away so that a const query can still make the parts on first use. The call
// resolves to the non-const overload, so it does not recurse, and the other const accessors follow
// the same pattern.
const UnitRoster& Manager::Units() const { return const_cast<Manager*>(this)->Units(); }

// The fallback is a single static object, made at the first call and shared by all calls that find
// no HUD. Ask again for each use instead of keeping the reference, since the real HUD may appear
// or go in between.
StageHud& Manager::Hud() {
    static StageHud none;
    return sc_Ui_InGameInfo ? *sc_Ui_InGameInfo : none;
}

FloatingIcons& Manager::Icons() {
    static FloatingIcons none;
    return sc_IconList ? *sc_IconList : none;
}

PlayControls& Manager::PlayInput() {
    if (!controls_) MakeParts();
    return *controls_;
}

const PlayControls& Manager::PlayInput() const { return const_cast<Manager*>(this)->PlayInput(); }

CameraRelay& Manager::Camera() {
    if (!camera_) MakeParts();
    return *camera_;
}

const CameraRelay& Manager::Camera() const { return const_cast<Manager*>(this)->Camera(); }

ObjectPoolRelay& Manager::Pools() {
    if (!pools_) MakeParts();
    return *pools_;
}

HealthRecovery& Manager::Health() {
    if (!health_) MakeParts();
    return *health_;
}

// ---------------------------------------------------------------- life cycle and modes

Manager* Manager::Instance() {
    if (Manager* found = Find()) return found;
    return rt::GameObject::Create("0_Manager")->AddComponent<Manager>();
}

// The scene search runs only while the cached reference is empty, so repeated calls are cheap once
// a manager is known. With no manager in the scenes the result is null, and the search is repeated
// at the next call.
Manager* Manager::Find() {
    if (!instance) instance = rt::FindObjectOfType<Manager>();
    return instance.get();
}

// Find may have cached this very manager before its Awake runs, which is why the test compares
// identity and not just whether an instance exists. The early return keeps a surplus manager from
// taking over the reference or being carried into the next scene.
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
    Pools().Init_Pool();
    Icons().Init();
    GachaInfo_Init();
    Health().Start(GetInGameInfo());
    spdlog::info("manager: first frame");
}

// Developer keys and the ad clock come before the play test, so they also run on menus and after a
// stage ends. Outside play the method stops at DropMoveOrders, and PlayTime and PlayerBlockNum
// keep their last values. In play the block and time are brought up to date first, so StageKeys
// works with this frame's figures.
void Manager::Update() {
    if (DeveloperMode::Enabled()) PlayInput().DeveloperKeys();
    AddVideoTiem_Update();
    if (!bGamePlay) return PlayInput().DropMoveOrders();
    // Truncation toward zero, as the block bookkeeping expects.
    if (sc_Player) PlayerBlockNum = Info::GetChunkNum(GetPlayerPosX());
    PlayTime += rt::Time::deltaTime();
    PlayInput().StageKeys();
}

// Both directions arrive here, true on pausing and false on resuming, and the controls are told of
// each. PlayInput makes the parts if none exist, so the call is valid before the first frame too.
void Manager::OnApplicationPause(bool paused) { PlayInput().OnSystemPause(paused); }

// Only a stage being played pauses: not its first moments, not after a win or a death.
bool Manager::CanPause() const { return bGamePlay && Mode == MENU::GamePlay; }

void Manager::ModeChange(MENU menu) { Flow().ModeChange(menu); }

void Manager::Menu_Init() { Flow().Menu_Init(); }

bool Manager::ObjectPoolCreateEnd() { return Pools().CreateEnd(); }

void Manager::Menu_ChrPos(const std::vector<rt::Ref<rt::Transform>>& positions) { Units().ShowHeroesAt(positions); }

void Manager::GamePlay_Init(const glm::vec3& position) { Flow().GamePlay_Init(position); }

void Manager::GameStart(float delay) { Flow().GameStart(delay); }

void Manager::StageComplete() { Flow().StageComplete(); }

void Manager::YouDie() { Flow().YouDie(); }

// The manager outlives this scene change because Awake marked its object to persist, so its fields
// carry over to the map unless something resets them.
void Manager::btn_GoMenu() { rt::SceneManager::LoadScene("1_Menu"); }

bool Manager::GetAllStageLv() {
    // Only a stored 1 counts as on; 0, 2 or another number answers false. The result is also kept
    // in bAllStageLv, so reading that field directly can give an older answer than calling this.
    bAllStageLv = GetBaseInfo(BASEINFOTYPE::AllStageLv) == 1;
    return bAllStageLv;
}

void Manager::SetEffectCameraActive(bool state) {
    for (const auto& camera : go_EffectCamera)
        if (camera) camera->SetActive(state);
}

// ---------------------------------------------------------------- stage camera

void Manager::CameraAttach() { Camera().CameraAttach(); }

void Manager::CameraMoveStop() { Camera().CameraMoveStop(); }

bool Manager::isCameraMoveStop() const { return Camera().isCameraMoveStop(); }

void Manager::SetCameraPos(const glm::vec3& pos) { Camera().SetCameraPos(pos); }

void Manager::IngameCameraPosUpdate() {
    if (sc_Player) Camera().CameraUpdate(GetPlayerFloorNum(), 0.0f);
}

void Manager::OnCameraShake(EnumList::CAMERASHAKE power, bool reStart) { Camera().OnCameraShake(power, reStart); }

void Manager::OnCameraShake(float value, float time, bool reStart) { Camera().OnCameraShake(value, time, reStart); }

float Manager::GetCamaraPosX() const { return Camera().GetCamaraPosX(); }

// ---------------------------------------------------------------- progress

InGameInfo& Manager::GetInGameInfo() {
    // The designer-set store wins, then one among the children, and only then is a new one added.
    // The result is remembered in sc_InGameInfo, so the search is not repeated while that
    // reference holds, and the progress calls below need no null test of their own.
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

// Level and cutscene number each live in one record used for either hero, unlike the current
// stage, which is chosen by PlayerNum.
int Manager::GetStageLv() { return GetBaseInfo(BASEINFOTYPE::StageLv_0); }

void Manager::SetStageLv(int lv) { SetBaseInfo(BASEINFOTYPE::StageLv_0, lv); }

int Manager::GetMaxStageNum() { return GetInGameInfo().GetMaxStageNum(PlayerNum); }

int Manager::GetMaxCutsceneNum() { return GetBaseInfo(BASEINFOTYPE::CtNum_0); }

void Manager::SetMaxCutsceneNum(int n) {
    // An equal number returns as well, which spares a needless save. With 5 stored, 3 and 5 change
    // nothing, while 6 is stored and saved at once.
    if (GetMaxCutsceneNum() >= n) return;
    SetBaseInfo(BASEINFOTYPE::CtNum_0, n);
    Save_BaseInfo();
}

// Answers whether the money covers one draw, not what the draw costs, and takes nothing from the
// balance. Having exactly the price is enough. The character makes no difference, since the money
// is read from the one Money_0 record.
bool Manager::GetGachaPrice(int /*chr*/) { return GetBaseInfo(BASEINFOTYPE::Money_0) >= Info::Gacha_1_Price; }

void Manager::LoadInfo() {
    Load_Inventory();
    Load_StageStar();
    Load_BaseInfo();
}

// Equipment is loaded along with the inventory, so LoadInfo does not list it separately.
// Load_EquipItem on its own reloads just the equipment.
void Manager::Load_Inventory() {
    GetInGameInfo().Load_Inventory();
    Load_EquipItem();
}

void Manager::Load_EquipItem() { GetInGameInfo().Load_EquipItem(); }

void Manager::Load_StageStar() { GetInGameInfo().Load_StageStar(); }

InGameInfo::InventoryRecord Manager::GetInventory(int chr, int type, int item) {
    // Types 0 and 1 read the same records: asking for type 1, item 3 returns type 0, item 3. From
    // type 2 upward the number is passed on unchanged.
    return GetInGameInfo().GetInventory(chr, type < 2 ? 0 : type, item);
}

void Manager::SetExpInventoryItem(int chr, int type, int item, int lv, int exp) {
    GetInGameInfo().SetExpInventoryItem(chr, type, item, lv, exp);
}

InGameInfo::EquipArray& Manager::GetItemEquipInfo(int chr) { return GetInGameInfo().GetItemEquipInfo(chr); }

int Manager::GetItemEquipInfo(int chr, int slot) { return GetInGameInfo().GetItemEquipInfo(chr, slot); }

// This overload reads hero 0 whatever PlayerNum says; use the one taking chr and slot for another
// hero.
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
    // The cast drops the fraction before the counter is cleared: 12.9 seconds hand over 12, and
    // the 0.9 is not carried into the next count. The hand-over must come before the reset, or it
    // would pass on 0.
    csKey::AddVideoTime(static_cast<int>(AddVideoTime));
    AddVideoTime = 0.0f;
}

// Unscaled time is used so that the clock keeps counting while the game's time scale is slowed or
// at zero.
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
    // The coroutine runs on the manager and not on obj, so the wait does not depend on obj being
    // active. That is what lets an inactive object be switched on later.
    StartCoroutine(IE_GameObjectActive(obj, state, delay));
}

// The Ref parameter is kept in the coroutine, so an object destroyed during the wait is noticed
// afterwards, where a raw pointer would dangle. The delay is in real time and still runs out while
// the game's time is stopped.
rt::Co Manager::IE_GameObjectActive(rt::Ref<rt::GameObject> obj, bool state, float delay) {
    co_await rt::WaitForSecondsRealtime{delay};
    if (gameObject()->activeInHierarchy() && obj) obj->SetActive(state);
}

void Manager::TrailMove(rt::Transform* tm, const glm::vec3& target, float delay) {
    StartCoroutine(IE_TrailMove(tm, target, delay));
}

// The target is taken by value because the caller's vector may be gone when the coroutine resumes
// after the delay. Unlike the delayed activation above, this wait follows game time, so slow
// motion stretches it.
rt::Co Manager::IE_TrailMove(rt::Ref<rt::Transform> tm, glm::vec3 target, float delay) {
    co_await rt::WaitForSeconds{delay};
    if (gameObject()->activeInHierarchy() && tm) tm->SetPosition(target);
}

void Manager::OnStopCoroutine(const rt::CoHandle& seq) {
    // An empty handle is ignored, so callers may pass one for a coroutine they never started.
    if (seq) StopCoroutine(seq);
}

void Manager::OnDeleyTimeScale(float delay, float scale) { TimeScale().OnDeleyTimeScale(delay, scale); }

void Manager::OnTimeScale(float step) { TimeScale().OnTimeScale(step); }

void Manager::OnStopTimeScale() { TimeScale().OnStopTimeScale(); }

// ---------------------------------------------------------------- input relays

void Manager::btn_Move(EnumList::DIR dir) { PlayInput().btn_Move(dir); }

void Manager::btn_Jump() { PlayInput().btn_Jump(); }

void Manager::btn_Down() { PlayInput().btn_Down(); }

void Manager::btn_PlayerIdle() { PlayInput().btn_PlayerIdle(); }

EnumList::DIR Manager::MoveJoystickDir() const { return PlayInput().MoveJoystickDir(); }

void Manager::ReleaseControlButtons() { PlayInput().ReleaseControlButtons(); }

void Manager::AttackStop() { PlayInput().AttackStop(); }

void Manager::btn_GunAttack(EnumList::DIR dir, int weaponBtnNum) { PlayInput().btn_GunAttack(dir, weaponBtnNum); }

void Manager::btn_Hammer() { PlayInput().btn_Hammer(); }

void Manager::btn_Item() { PlayInput().btn_Item(); }

void Manager::btn_Key() { PlayInput().btn_Key(); }

void Manager::PlayerInfo_Init() { Units().PlayerInfo_Init(); }

rt::GameObject* Manager::Show_Fx(const std::string& name, rt::Transform* tm) { return Events().Show_Fx(name, tm); }

void Manager::MoveJostickDir_Init() { PlayInput().MoveJostickDir_Init(); }

void Manager::TutoCtl(int n) { PlayInput().TutoCtl(n); }

// The tutorial relay is made in the constructor, so these three calls need no check for it and do
// not trigger MakeParts.
void Manager::ShowTuto(int n) { tuto_->ShowTuto(n); }

void Manager::ShowPrologue() { tuto_->ShowPrologue(); }

void Manager::NextPrologue() { tuto_->NextPrologue(); }

void Manager::SetWeaponEquip(EnumList::EQUIPWEAPON slot) { Units().SetWeaponEquip(slot); }

void Manager::WeaponEquip_Init() { Units().WeaponEquip_Init(); }

// ---------------------------------------------------------------- registries and queries

void Manager::AddZombie(UnitZombie* zombie) { Units().AddZombie(zombie); }

void Manager::DelZombie(UnitZombie* zombie) { Units().DelZombie(zombie); }

int Manager::GetZombieCount() const { return Units().GetZombieCount(); }

glm::vec3 Manager::GetZombiePos_Vector2(int i) const { return Units().GetZombiePos_Vector2(i); }

std::array<float, 4> Manager::GetZombieCollBoxSize(int i) const { return Units().GetZombieCollBoxSize(i); }

void Manager::AddNpc(NPCTYPE type, UnitNpc* npc) { Units().AddNpc(type, npc); }

void Manager::DelNpc(NPCTYPE type, UnitNpc* npc) { Units().DelNpc(type, npc); }

UnitNpc* Manager::GetNpc(NPCTYPE type, int i) const { return Units().GetNpc(type, i); }

int Manager::GetNpcCount(NPCTYPE type) const { return Units().GetNpcCount(type); }

int Manager::GetNpcFloorNum(NPCTYPE type, int i) const { return Units().GetNpcFloorNum(type, i); }

int Manager::GetNpcBlockNum(NPCTYPE type, int i) const { return Units().GetNpcBlockNum(type, i); }

float Manager::GetNpcPosX(NPCTYPE type, int i) const { return GetNpcPos_Vector2(type, i).x; }

glm::vec3 Manager::GetNpcPos_Vector2(NPCTYPE type, int i) const { return Units().GetNpcPos_Vector2(type, i); }

std::array<float, 4> Manager::GetCollBoxSize(NPCTYPE type, int i) const { return Units().GetCollBoxSize(type, i); }

glm::vec3 Manager::GetPlayerPos() const { return Units().GetPlayerPos(); }

glm::vec3 Manager::GetPlayerPos_Vector2() const { return Info::OnPlane(GetPlayerPos()); }

int Manager::GetPlayerFloorNum() const { return Units().GetPlayerFloorNum(); }

int Manager::GetPlayerBlockNum() const { return Units().GetPlayerBlockNum(); }

std::array<float, 4> Manager::GetPlayerCollBoxSize() const { return Units().GetPlayerCollBoxSize(); }

int Manager::GetPlayerHpMax() const { return Units().GetPlayerHpMax(); }

bool Manager::GetPlayerEnter(float x, float y) const { return Units().GetPlayerEnter(x, y); }

void Manager::Damage(int n, EnumList::DIR dir, bool ignore) { Units().Damage(n, dir, ignore); }

void Manager::NpcDamage(NPCTYPE type, int i, int damage, EnumList::DIR dir, bool ignore) {
    Units().NpcDamage(type, i, damage, dir, ignore);
}

void Manager::ZombieDamageKill(int i) { Units().ZombieDamageKill(i); }

// The -1 stands for "not on this floor", so callers must test for it before using the result as a
// position. With the hero on floor 1, asking for floor 2 gives -1.
float Manager::GetZombieTarget(int floor) const { return GetPlayerFloorNum() == floor ? GetPlayerPosX() : -1.0f; }

int Manager::GetBlockNum(int floor, float x) const {
    return sc_MapCombineCheck ? sc_MapCombineCheck->GetBlockNum(floor, x) : 0;
}

void Manager::OnBlockCombine(int floorNum, int blockNum0, int blockNum1) {
    if (sc_MapCombineCheck) sc_MapCombineCheck->OnBlockCombine(floorNum, blockNum0, blockNum1);
}

// ---------------------------------------------------------------- stage events

void Manager::OnIngameEvent(rt::GameObject* runGo, std::shared_ptr<IngameEventList> info, int showPlayNum) {
    // The event list is moved on, so this method's share of its ownership passes to the runner and
    // info is empty afterwards.
    Events().OnIngameEvent(runGo, std::move(info), showPlayNum);
}

void Manager::AddObtainMoney(BASEINFOTYPE type, int value) {
    // Money_0 counts in slot 0 and every other type in slot 1. GetObtatinMoney uses the same rule,
    // and the two must change together. Only this in-memory tally grows; the stored balance is not
    // touched here.
    ObtainMoney[type == BASEINFOTYPE::Money_0 ? 0 : 1] += value;
}

int Manager::GetObtatinMoney(BASEINFOTYPE type) const { return ObtainMoney[type == BASEINFOTYPE::Money_0 ? 0 : 1]; }

// ---------------------------------------------------------------- gacha table

void Manager::GachaInfo_Init() { Gacha().GachaInfo_Init(); }

void Manager::GachaInfo_Init(std::string_view gachaText) { Gacha().GachaInfo_Init(gachaText); }

// Reads gacha_ directly because Gacha() is not const. The table has to be filled by one of the
// GachaInfo_Init calls first, which Start does on the manager's first frame.
std::optional<GachaPrize> Manager::GetGachaInfo(int num) const { return gacha_.GetGachaInfo(num); }
