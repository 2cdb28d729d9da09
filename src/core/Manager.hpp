#pragma once
// The one persistent hub of the game. Stage objects and screens reach everything through
// Manager::Instance(), but the manager is a front: each operation forwards to the collaborator
// that does the work (the game flow, the unit roster, the play controls, the camera relays, the
// time scale, the stage events, the gacha table, the progress store). A new piece of the game
// adds or extends a collaborator and names its operations here.
#include "core/EnumList.hpp"
#include "core/GachaTable.hpp"
#include "core/IngameEventList.hpp"
#include "core/InGameInfo.hpp"
#include "core/ManagerEnums.hpp"
#include "core/SoundEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CameraRelay;
class FloatingIcons;
class ChrList;
class GameFlow;
class HealthRecovery;
class InGamePause;
class ItemAttach;
class ObjectPoolRelay;
class PlayControls;
class ResultScreen;
class StageHud;
class StageBlocks;
class PoolManager;
class StageEventRunner;
class TimeScaleControl;
class TutoRelay;
class UnitRoster;
struct Entity_Language;
class UnitNpc;
class UnitPlayer;
class UnitZombie;
class ZS_Camera;

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class Manager : public rt::Behaviour, public ManagerEnums {
public:
    static void Describe(rt::TypeDescription<Manager>& t);
    Manager();
    ~Manager() override;

    using MENU = EnumList::MENU;
    using NPCTYPE = EnumList::NPCTYPE;
    using BASEINFOTYPE = EnumList::BASEINFOTYPE;

    // The manager of the loaded scenes; made on an object "0_Manager" when there is none.
    static Manager* Instance();
    // The manager when one exists, without ever making one (safe while scenes unload).
    static Manager* Find();

    // ---- designer-set
    std::vector<rt::Ref<rt::GameObject>> go_Camera;        // 0 = stage camera, 1 = interface camera
    std::vector<rt::Ref<rt::GameObject>> go_EffectCamera;  // switched together
    rt::Ref<rt::GameObject> go_UiRoot_Play;                // root of the in-stage interface
    std::vector<rt::Ref<rt::GameObject>> go_Ui;            // roots switched by the mode; 0 = HUD
    rt::Ref<ChrList> sc_ChrList;
    std::vector<rt::Ref<ItemAttach>> sc_ItemAttach;  // weapon models of each hero
    rt::Ref<InGameInfo> sc_InGameInfo;  // the progress store
    std::shared_ptr<Entity_Language> Text_Language;  // the text table
    rt::Ref<ZS_Camera> sc_Camera;                    // the stage camera's controller
    rt::Ref<InGamePause> sc_InGamePause;             // the pause window
    rt::Ref<StageBlocks> sc_MapCombineCheck;         // the loaded stage's blocks; it sets itself
    rt::Ref<ResultScreen> sc_StageComplete;          // the stage-complete screen
    rt::Ref<ResultScreen> sc_YouDie;                 // the death screen
    rt::Ref<PoolManager> sc_PoolManager;             // the object pools
    rt::Ref<StageHud> sc_Ui_InGameInfo;              // the in-stage HUD
    rt::Ref<FloatingIcons> sc_IconList;              // the floating markers over the stage

    // ---- state
    rt::Ref<UnitPlayer> sc_Player;
    int PlayerNum = 0;
    int StageMoneyValue = 1;  // money per collected money icon in this stage
    float PlayTime = 0.0f;    // game-time seconds since the stage began
    int ObtainCash = 0;
    int StageKillCount = 0;  // zombies killed in this stage (the run summary reads it)
    int PlayerBlockNum = 0;
    bool bGamePlay = false;
    bool bNpcActive = false;
    MENU Mode = MENU::Loading;
    bool bAllStageLv = false;
    int Text_LanguageNum = 0;  // the loading screen sets it
    float LightSizeX = 1.0f;  // light size for the light materials
    float LightSizeY = 1.0f;
    std::array<int, 2> ObtainMoney{0, 0};
    float AddVideoTime = 0.0f;  // real seconds since the last hand-over to the ad clocks
    SoundEnums::SOUNDMENU sound_FootSound = SoundEnums::SOUNDMENU::run_Pc;  // the hero's footsteps

    // ---- the collaborators
    GameFlow& Flow() { return *flow_; }
    UnitRoster& Units();
    const UnitRoster& Units() const;
    PlayControls& PlayInput();
    const PlayControls& PlayInput() const;
    CameraRelay& Camera();
    const CameraRelay& Camera() const;
    ObjectPoolRelay& Pools();
    HealthRecovery& Health();
    TimeScaleControl& TimeScale() { return *timeScale_; }
    StageEventRunner& Events() { return *events_; }
    GachaTable& Gacha() { return gacha_; }
    // The HUD and the floating markers; without them, ones that do nothing, so a unit may report
    // before the interface exists or after it is gone.
    StageHud& Hud();
    FloatingIcons& Icons();

    // ---- life cycle and modes
    MENU GetMode() const { return Mode; }
    void ModeChange(MENU menu);
    void Menu_Init();
    // Shows hero i at positions[i] on the map; each position's rotation is reset.
    void Menu_ChrPos(const std::vector<rt::Ref<rt::Transform>>& positions);
    void GamePlay_Init(const glm::vec3& position);
    // The hero takes the played character's equipment statistics.
    void PlayerInfo_Init();
    void GameStart(float delay);
    void GameStop() { bGamePlay = false; }
    bool isGamePlay() const { return bGamePlay; }
    void SetGamePlayActive(bool state) { bGamePlay = state; }
    void StageComplete();
    void YouDie();
    void btn_GoMenu();
    // Buttons the content may still call; neither does anything.
    void btn_GameReset() {}
    void AllStageLv_Check() {}
    bool GetAllStageLv();
    void SetEffectCameraActive(bool state);
    // Makes the next object pool; true once all are made (the loading screen asks every frame).
    bool ObjectPoolCreateEnd();

    // ---- stage camera relays; each does nothing (or answers 0 / false) without a stage camera
    // Back to following the hero after a scripted placement.
    void CameraAttach();
    void CameraMoveStop();
    bool isCameraMoveStop() const;
    void SetCameraPos(const glm::vec3& pos);
    // The hero's floor, for the camera to settle on.
    void IngameCameraPosUpdate();
    void OnCameraShake(EnumList::CAMERASHAKE power, bool reStart);
    void OnCameraShake(float value, float time, bool reStart);
    float GetCamaraPosX() const;

    // ---- progress: the progress store's operations for the rest of the game
    // The designer-set store, else one found below the manager or added to it.
    InGameInfo& GetInGameInfo();
    int GetBaseInfo(BASEINFOTYPE type);
    void SetBaseInfo(BASEINFOTYPE type, int value, bool add = false);
    void Load_BaseInfo();
    void Save_BaseInfo();
    // Of the played character: Current_0_Stage for character 0, else Current_1_Stage.
    int GetCurrentStageNum();
    void SetCurrentStageNum(int stage);
    int GetStageLv();
    void SetStageLv(int lv);
    int GetMaxStageNum();
    int GetMaxCutsceneNum();
    // Only ever raises the stored number, and saves it.
    void SetMaxCutsceneNum(int n);
    bool GetGachaPrice(int chr);
    // Inventory and equipment, then stage stars, then base information.
    void LoadInfo();
    void Load_Inventory();
    void Load_EquipItem();
    void Load_StageStar();
    InGameInfo::InventoryRecord GetInventory(int chr, int type, int item);
    void SetExpInventoryItem(int chr, int type, int item, int lv, int exp);
    InGameInfo::EquipArray& GetItemEquipInfo(int chr);
    int GetItemEquipInfo(int chr, int slot);
    int GetItemEquipInfo(EnumList::EQUIPWEAPON slot);
    void SetItemEquipInfo(int chr, const InGameInfo::EquipArray& equip);
    int GetStageStar(int chr, int lv, int stage);
    int GetCurrentStageStar();
    void Save_StageStar(int chr, int lv, int stage, int code);
    // The star operations below use the played character, its level and its current stage.
    void Save_StageStar();
    void StageStar_Init();
    void AddStar(int star);
    bool GetStageTmpStar(int star);
    int GetStageStarTotal(int chr);
    rt::Reactive<int>& GetExtStar();
    int GetUseStarCount(int chr, int type, int item);
    int GetUseStarCount_Total(int chr);
    bool GetObtainStar();
    void SetObtainStar(bool state);
    const InGameInfo::StarFlags& GetObtainStarInfo();
    void ObtainStar_Init();
    void AddItemKey(EnumList::TRIGGERITEMKEY key, int n);
    int GetItemKey(EnumList::TRIGGERITEMKEY key);
    void ItemKey_Init();

    // ---- ad clocks
    // Hands the accumulated real seconds, whole, to the ad clocks.
    void SaveAddVideTime();
    float GetAddVideoTime() const { return AddVideoTime; }
    void AddVideoTiem_Update();

    // ---- footsteps
    SoundEnums::SOUNDMENU GetFootSound() const { return sound_FootSound; }
    void SetFootSound(SoundEnums::SOUNDMENU sound) { sound_FootSound = sound; }

    // ---- timing
    rt::Co WaitForSecondsIgnoreTimeScale(float time);
    void GameObjectActive(rt::GameObject* obj, bool state, float delay);
    void TrailMove(rt::Transform* tm, const glm::vec3& target, float delay);
    void OnStopCoroutine(const rt::CoHandle& seq);
    void OnDeleyTimeScale(float delay, float scale);
    void OnTimeScale(float step);
    void OnStopTimeScale();

    // ---- input relays: the on-screen buttons and the keyboard and gamepad drive the hero here
    // Moves the hero one frame's step and lets the camera follow by the distance he went.
    void btn_Move(EnumList::DIR dir);
    void btn_Jump();
    void btn_Down();
    // Stops a running or pushing hero, as letting go of a move button does.
    void btn_PlayerIdle();
    EnumList::DIR MoveJoystickDir() const;
    // Lets go of every on-screen control button still held, so none walks the hero on its own.
    void ReleaseControlButtons();
    // Whether the pause window may open now: a stage is being played.
    bool CanPause() const;
    void AttackStop();
    void btn_GunAttack(EnumList::DIR dir, int weaponBtnNum);
    void btn_Hammer();
    void btn_Item();
    // Uses a collected key on the locked object in front of the hero.
    void btn_Key();
    // The remembered direction goes back to where the hero faces.
    void MoveJostickDir_Init();
    // The tutorial's hold on the attack buttons as a stage begins: 0 with the prologue, 1 without.
    void TutoCtl(int n);
    // The stage's tutorial pages (found once): page n with its sound, n < 0 only looks them up.
    void ShowTuto(int n);
    void ShowPrologue();
    void NextPrologue();
    // The played hero's weapon models: that slot's weapon in the hand.
    void SetWeaponEquip(EnumList::EQUIPWEAPON slot);
    // The played hero's weapon models built anew from his equipped guns, the second in hand.
    void WeaponEquip_Init();

    // ---- unit registries and queries (indexes are below the matching count)
    void AddZombie(UnitZombie* zombie);
    void DelZombie(UnitZombie* zombie);
    int GetZombieCount() const;
    glm::vec3 GetZombiePos_Vector2(int i) const;
    std::array<float, 4> GetZombieCollBoxSize(int i) const;
    void AddNpc(NPCTYPE type, UnitNpc* npc);
    void DelNpc(NPCTYPE type, UnitNpc* npc);
    UnitNpc* GetNpc(NPCTYPE type, int i) const;
    int GetNpcCount(NPCTYPE type) const;
    int GetNpcFloorNum(NPCTYPE type, int i) const;
    int GetNpcBlockNum(NPCTYPE type, int i) const;
    float GetNpcPosX(NPCTYPE type, int i) const;
    glm::vec3 GetNpcPos_Vector2(NPCTYPE type, int i) const;
    std::array<float, 4> GetCollBoxSize(NPCTYPE type, int i) const;
    bool GetNpcActive() const { return bNpcActive; }
    glm::vec3 GetPlayerPos() const;
    float GetPlayerPosX() const { return GetPlayerPos().x; }
    glm::vec3 GetPlayerPos_Vector2() const;
    int GetPlayerFloorNum() const;
    int GetPlayerBlockNum() const;
    std::array<float, 4> GetPlayerCollBoxSize() const;
    int GetPlayerHpMax() const;
    bool GetPlayerEnter(float x, float y) const;
    int GetPlayerNum() const { return 0; }
    // The hero's x when he is on that floor, else -1.
    float GetZombieTarget(int floor) const;
    // Block of x on a floor; 0 without a stage's block bookkeeping.
    int GetBlockNum(int floor, float x) const;
    // Joins two blocks of a floor; without block bookkeeping there is nothing to join.
    void OnBlockCombine(int floorNum, int blockNum0, int blockNum1);
    float GetLightSizeX() const { return LightSizeX; }
    float GetLightSizeY() const { return LightSizeY; }

    // ---- damage relays
    void Damage(int n, EnumList::DIR dir, bool ignore);
    void NpcDamage(NPCTYPE type, int i, int damage, EnumList::DIR dir, bool ignore);
    void ZombieDamageKill(int i);

    // ---- stage events
    void OnIngameEvent(rt::GameObject* runGo, std::shared_ptr<IngameEventList> info, int showPlayNum);
    // A copy of the show effect "Prefab/ShowFx/" + name riding on tm; null (said once) when there
    // is no such effect.
    rt::GameObject* Show_Fx(const std::string& name, rt::Transform* tm);
    void AddObtainMoney(BASEINFOTYPE type, int value);
    int GetObtatinMoney(BASEINFOTYPE type) const;
    void AddObtainCash(int value) { ObtainCash += value; }
    int GetObtatinCash() const { return ObtainCash; }
    void AddStageKill() { ++StageKillCount; }

    // ---- gacha table
    // Reads the stored table; one too short is drawn anew for the next run.
    void GachaInfo_Init();
    // Decodes a table: "/"-separated codes, code c at position k giving entry k.
    void GachaInfo_Init(std::string_view gachaText);
    // Entry num, or none when the table has no such entry.
    std::optional<GachaPrize> GetGachaInfo(int num) const;

    // After the on-screen buttons have asked for this frame's move (they run at -20), before the
    // units take their own step.
    int ExecutionOrder() const override { return -10; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // The system pausing the game (window minimised, focus lost) opens the pause window in a stage.
    void OnApplicationPause(bool paused) override;

private:
    // The parts that reach units, cameras, buttons and pools are made on first use (see ManagerParts).
    void MakeParts();
    rt::Co IE_GameObjectActive(rt::Ref<rt::GameObject> obj, bool state, float delay);
    rt::Co IE_TrailMove(rt::Ref<rt::Transform> tm, glm::vec3 target, float delay);

    std::unique_ptr<GameFlow> flow_;
    std::unique_ptr<TimeScaleControl> timeScale_;
    std::unique_ptr<StageEventRunner> events_;
    std::unique_ptr<TutoRelay> tuto_;
    GachaTable gacha_;
    std::unique_ptr<UnitRoster> units_;
    std::unique_ptr<PlayControls> controls_;
    std::unique_ptr<CameraRelay> camera_;
    std::unique_ptr<HealthRecovery> health_;
    std::unique_ptr<ObjectPoolRelay> pools_;
};
