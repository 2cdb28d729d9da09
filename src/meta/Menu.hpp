#pragma once
// The stage-select map: a marker per stage and per cut-scene over a city, the difficulty panel
// of the selected stage, the counters (stars, money, cash, health) and their alarms. A stage is
// picked by its marker, the stage list or keys (the focus on a list button selects it); starting
// it costs health and is refused with a hint when there is too little. Locks follow the star
// codes: level lv + 1 of a stage opens only when level lv holds code 8 (three stars and the bonus
// paid, or opened for a video). A button pressed again before its first press has finished (a
// dialog, a video, a scene on its way) does nothing more.
// The menu is the map's front: the scene's buttons and the other screens call it, and it hands
// each call to the collaborator that does the work.
#include "core/EnumList.hpp"
#include "core/Info.hpp"
#include "core/ObjectShake.hpp"
#include "meta/CutsceneMenu.hpp"
#include "meta/MenuCounters.hpp"
#include "meta/MenuDeveloper.hpp"
#include "meta/MenuMarkers.hpp"
#include "meta/MenuModes.hpp"
#include "meta/MenuStageSelect.hpp"
#include "meta/MenuStageStart.hpp"
#include "meta/MenuTutorial.hpp"
#include "meta/MenuVideos.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <vector>

class Manager;
class DailyMoneyMenu;
class MapCamera;
class Menu_MeshStageNum;
class MoveMoneyCtl;
class MenuGacha;
class ScreenBlur;
class ShopMenu;
class ct_CutsceneList;
class ui_MapInfo;
namespace rt {
class Camera;
class GameObject;
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Label;
class Panel;
class ProgressBar;
}  // namespace ui
}  // namespace rt

class Menu : public CutsceneMenu {
public:
    static void Describe(rt::TypeDescription<Menu>& t);
    static constexpr int ScrollSize = 130;    // spacing of the stage list
    static constexpr float kHealthTolerance = 1e-4f;  // health kept in a float still pays 0.05 at "0.05"
    static constexpr const char* kStageTag = "MENU_STAGENUM";
    static constexpr const char* kCutsceneTag = "MENU_CUTSCENENUM";
    static constexpr int kLevelBonus = 10 * Info::BonusMoney;  // money paid for a level opened

    // ---- designer-set
    rt::Ref<rt::GameObject> go_ui_Menu;
    rt::Ref<rt::GameObject> go_ui_Markers;  // the markers' buttons, away with the interface
    rt::Ref<rt::Transform> tm_MenuCamera;
    rt::Ref<rt::Camera> MenuUi_Camera, MenuRay_Camera;
    std::vector<rt::Ref<rt::Transform>> tm_ChrPosList;
    std::vector<rt::Ref<Menu_MeshStageNum>> MeshStageNum, MeshCutsceneNum;
    rt::Ref<MapCamera> sc_TouchCamera;
    rt::Ref<ui_MapInfo> sc_ui_MapInfo;
    rt::Ref<rt::Transform> tm_StarPos;
    rt::Ref<rt::ui::Label> Label_StarCount, Label_MoneyCount, Label_Cash;
    std::vector<rt::Ref<rt::GameObject>> go_btn_Cutscene;
    rt::Ref<rt::GameObject> go_ui_Cutscene;  // their interface, up only while a cut-scene plays
    rt::Ref<rt::Transform> tm_ct_Ui;          // what the cut-scenes make on the interface (their bubbles)
    rt::Ref<rt::GameObject> go_alram_Upgread, go_alarm_HealthLack, go_alram_StarLack, go_alram_Shop;
    rt::Ref<MoveMoneyCtl> sc_MoveMoneyCtl;
    rt::Ref<rt::ui::ProgressBar> health_progress;
    rt::Ref<rt::ui::Label> healthRecoverTimeLabel;
    rt::Ref<rt::GameObject> StageScrollView;
    std::vector<rt::Ref<rt::GameObject>> go_TutoList;  // 0 gacha, 1 first stage, 2 upgrade, 4 after the prologue, 5 stage 2
    std::vector<rt::Ref<ScreenBlur>> BlurList;          // 0 behind popups, 1 behind a cut-scene's close buttons
    rt::Ref<rt::GameObject> go_btn_upgrade, go_showDailyMoneyBtn;
    rt::Ref<rt::GameObject> go_btn_Developer;  // the developer's buttons, shown only to a developer
    rt::Ref<ct_CutsceneList> sc_ct_CutsceneList;
    rt::Ref<ShopMenu> sc_shop_Menu;
    rt::Ref<MenuGacha> sc_MenuGacha;  // the gacha box, its free-pull offer and its prize popup
    rt::Ref<DailyMoneyMenu> sc_DailyMoneyMenu;

    // ---- the map's state
    int CurrentNum = 0;
    int ShadowMoney = 0;
    int TotalStar = 0, UseStar = 0, TotalShaodowStar = 0;
    EnumList::MENU Mode = EnumList::MENU::Map;
    ObjectShake sc_ObjectShake;

    void ModeChange(EnumList::MENU menu) { modes_.ModeChange(menu); }
    // Selecting a stage (negative numbers are ignored): the marker, the camera, the level and locks.
    void SetStage(int stageNum) { stageSelect_.SetStage(stageNum); }
    // A player's pick (marker, list button, keys): a locked stage is not taken.
    void SelectStage(int stageNum) { stageSelect_.SelectStage(stageNum); }
    void btn_SelectStage(rt::GameObject* button);
    void btn_SelectLevel(rt::GameObject* button) { stageSelect_.btn_SelectLevel(button); }
    void SetStageLv(int lv) { stageSelect_.SetStageLv(lv); }
    void ShowStageLvLock(int stageNum) { stageSelect_.ShowStageLvLock(stageNum); }
    void btn_LockOff(rt::GameObject* button) { videos_.btn_LockOff(button); }
    void ShowCutscene(int cutsceneNum, int unLockStageNum) { modes_.ShowCutscene(cutsceneNum, unLockStageNum); }
    // A cut-scene asks for its close button, or the ending's; the button brings the map back.
    void ShowBtnSceneClose() override { modes_.ShowBtnSceneClose(); }
    void ShowBtnSceneEnding() override { modes_.ShowBtnSceneEnding(); }
    void btn_SceneClose() { modes_.btn_SceneClose(); }
    void btn_OpenShop() { modes_.btn_OpenShop(); }
    void btn_ShopClose() { modes_.btn_ShopClose(); }
    void btn_DailyMoneyMenu() { modes_.btn_DailyMoneyMenu(); }
    void btn_Start() { stageStart_.btn_Start(); }
    void btn_VideoGetHealth() { videos_.btn_VideoGetHealth(); }
    void btn_Upgread();
    void btn_shield();
    void SceneMove_Upgrade() { stageStart_.SceneMove_Upgrade(); }
    void btn_TestStar() { developer_.btn_TestStar(); }
    void btn_TestStage() { developer_.btn_TestStage(); }
    // Asks in a dialog over the pressed button's interface, starting on "cancel"; "quit" ends the game.
    void btn_Quit(rt::GameObject* sender);
    void ui_StageBtn_Update() { markers_.ui_StageBtn_Update(); }
    void ShowMapSelect(int num) { markers_.ShowMapSelect(num); }
    void StageClear_Update() { markers_.StageClear_Update(); }
    void StarCount_Update() { counters_.StarCount_Update(); }
    void ui_StarCount_Update() { counters_.ui_StarCount_Update(); }
    void ui_MoneyCount_Update() { counters_.ui_MoneyCount_Update(); }
    void ui_CashCount_Update() { counters_.ui_CashCount_Update(); }
    void MoveMoneyDeathEvent() { counters_.MoveMoneyDeathEvent(); }
    void ui_MoveStarDeathEvent() { counters_.ui_MoveStarDeathEvent(); }
    void alram_Upgread_Check() { counters_.alram_Upgread_Check(); }
    void SetAlarmActive_StarLack(bool state, float posY) { counters_.SetAlarmActive_StarLack(state, posY); }
    void PayLevelBonus(const glm::vec3& from) { videos_.PayLevelBonus(from); }
    // Every upgrade level back to 0 (the stars spent on them returned), saved as one change.
    void ResetStar() { counters_.ResetStar(); }
    void ShowBlur(int n) { modes_.ShowBlur(n); }
    void BlurHideAll() { modes_.BlurHideAll(); }
    void ShowTuto(int n) { tutorial_.ShowTuto(n); }
    void HideTuto() { tutorial_.HideTuto(); }
    // A hint's button: picks the stage named after its "@", and the hint goes.
    void Tuto_SelectStage(rt::GameObject* go) { tutorial_.Tuto_SelectStage(go); }
    void Tuto_LockOff(rt::GameObject* go) { tutorial_.Tuto_LockOff(go); }
    // A cut-scene closed: dragging back, or the hint at the first stage for a new player.
    void TutoSceneClosed() { tutorial_.SceneClosed(); }
    // The level chosen on selecting a stage: its first level below code 8, else level 0.
    int FirstOpenLevel(int stageNum) { return stageSelect_.FirstOpenLevel(stageNum); }
    // The stored star code of a level; one outside 0..8 reads as no stars.
    int StarCode(int lv, int stageNum) { return stageSelect_.StarCode(lv, stageNum); }
    // Whether level lv of a stage may be played now.
    bool LevelOpen(int lv, int stageNum) { return stageSelect_.LevelOpen(lv, stageNum); }
    // A stage's scene: "Stage_" followed by the number.
    static std::string SceneOf(int stageNum) { return MenuStageStart::SceneOf(stageNum); }
    // Saves the progress and loads the scene; the map takes no more presses.
    void LeaveFor(const std::string& scene) { stageStart_.LeaveFor(scene); }
    // Whether a press is still being answered (a dialog, a video, a scene on its way).
    bool Busy() const { return busy_; }
    void SetBusy(bool busy) { busy_ = busy; }
    int StageCount() const { return static_cast<int>(MeshStageNum.size()); }
    // The stage's marker, or none for a number that is not a stage.
    Menu_MeshStageNum* StageMarker(int stage) const;

protected:
    void Start() override;
    void Update() override;

private:
    int ValidStage(int stage, const char* what) const;
    void OpenTheMap();
    // Hands the gacha box the map's mode switch and what it refreshes after a pull.
    void Gacha_Init();

    MenuMarkers markers_{*this};
    MenuStageSelect stageSelect_{*this};
    MenuCounters counters_{*this};
    MenuVideos videos_{*this};
    MenuStageStart stageStart_{*this};
    MenuModes modes_{*this};
    MenuDeveloper developer_{*this};
    MenuTutorial tutorial_{*this};
    bool busy_ = false;
};
