/*
 * Chooses the tutorial bubble from the highest stage and cut-scene reached and from the saved
 * flags, and holds the map still while some of the hints wait. OpenChecks decides when the map
 * opens, SceneClosed goes on after a cut-scene, and Tuto_SelectStage takes the tap on a hint,
 * frees the map and records the step. ShowTuto hides every hint first, so when several checks pass
 * the last one wins.
 */
#include "meta/MenuTutorial.hpp"

#include "core/FileSaveLoad.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "meta/MapCamera.hpp"
#include "meta/Menu.hpp"
#include "meta/HintBubble.hpp"
#include "meta/ct_CutsceneList.hpp"
#include "meta/ui_MapInfo.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/AtNumber.hpp"

using TUTOLIST = EnumList::TUTOLIST;

// An index outside the list just hides the hints.
void MenuTutorial::ShowTuto(int n) {
    HideTuto();
    if (n >= 0 && n < static_cast<int>(menu_.go_TutoList.size())) HintBubble::Show(menu_.go_TutoList[static_cast<std::size_t>(n)]);
}

void MenuTutorial::HideTuto() {
    for (const auto& hint : menu_.go_TutoList) rt::SetActive(hint, false);
}

void MenuTutorial::LockDragging(bool state) {
    if (menu_.sc_TouchCamera) menu_.sc_TouchCamera->SetMoveLock(state);
}

void MenuTutorial::OpenChecks() {
    // The prologue counts as seen once it starts: a player who left the game during it comes
    // back to where its close would have left him.
    if (!Tuto_Cutscene_Check() && Manager::Instance()->GetMaxStageNum() <= 0 &&
        !FileSaveLoad::GetTuto(TUTOLIST::StageSelect0)) {
        LockDragging(true);
        ShowTuto(kAfterPrologue);
    }
    // These two never both show: the first needs Upgread_Start unset, the second needs it set.
    Tuto_Upgread_Check();
    Tuto_Stage1Check();
}

// More than a test: when it returns true the prologue is already playing. Any stage or cut-scene
// progress rules it out.
bool MenuTutorial::Tuto_Cutscene_Check() {
    Menu& m = menu_;
    Manager* manager = Manager::Instance();
    if (manager->GetMaxCutsceneNum() > 0 || manager->GetMaxStageNum() > 0 || !m.sc_ct_CutsceneList) return false;
    LockDragging(true);
    m.ModeChange(EnumList::MENU::Cutscene);
    m.sc_ct_CutsceneList->Show(kPrologue);
    if (m.sc_TouchCamera) m.sc_TouchCamera->OnCameraMove(kPrologueCamera);
    m.ui_StageBtn_Update();
    // Makes the test above fail from now on, so the prologue starts by itself only once. The
    // markers were refreshed before this, with it still unseen; btn_SceneClose refreshes them
    // again.
    manager->SetMaxCutsceneNum(kPrologue + 1);
    // The panel stays hidden until the hint for stage 0 is tapped in Tuto_SelectStage.
    if (m.sc_ui_MapInfo) m.sc_ui_MapInfo->gameObject()->SetActive(false);
    return true;
}

// In the second case the drag lock is left on purpose, until the hint it shows is tapped.
void MenuTutorial::SceneClosed() {
    if (Manager::Instance()->GetMaxStageNum() > 0 || FileSaveLoad::GetTuto(TUTOLIST::StageSelect0)) LockDragging(false);
    else ShowTuto(kAfterPrologue);
}

void MenuTutorial::Tuto_Stage1_Check() {
    if (Manager::Instance()->GetMaxStageNum() <= 0) ShowTuto(kFirstStage);
}

void MenuTutorial::Tuto_Upgread_Check() {
    const int max = Manager::Instance()->GetMaxStageNum();
    // Offered with a highest stage of 1, 2 or 3, until the flag is set.
    if (max >= 1 && max <= kLastTutoStage && !FileSaveLoad::GetTuto(TUTOLIST::Upgread_Start)) ShowTuto(kUpgrade);
}

void MenuTutorial::Tuto_Stage1Check() {
    if (Manager::Instance()->GetMaxStageNum() > kLastTutoStage || !FileSaveLoad::GetTuto(TUTOLIST::Upgread_Start) ||
        FileSaveLoad::GetTuto(TUTOLIST::StageSelect1))
        return;
    ShowTuto(kSecondStage);
    LockDragging(true);
}

void MenuTutorial::Tuto_SelectStage(rt::GameObject* go) {
    if (!go) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    go->SetActive(false);
    const int n = rt::ui::AtNumber(go->name()).value_or(-1);
    menu_.SelectStage(n);
    // The hint held the map still for its tap; the map is the player's again.
    LockDragging(false);
    // Stage 1 needs only its flag. Stage 0 goes on to the start hint and brings back the info
    // panel before its own flag is saved.
    if (n == 1) FileSaveLoad::SetTuto(TUTOLIST::StageSelect1, true);
    if (n != 0) return;
    Tuto_Stage1_Check();
    if (menu_.sc_ui_MapInfo) menu_.sc_ui_MapInfo->gameObject()->SetActive(true);
    FileSaveLoad::SetTuto(TUTOLIST::StageSelect0, true);
}

void MenuTutorial::Tuto_LockOff(rt::GameObject* go) {
    if (!go) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    // The hint stands in for the lock button, so its name must carry the lock number, and its
    // position and parent place the reward effects. It is hidden after they have been read.
    menu_.btn_LockOff(go);
    go->SetActive(false);
}
