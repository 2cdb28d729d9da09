/*
 * Keeps the chosen stage and level the same in the Menu, the Manager, the info panel, the camera
 * and the stage list. A tap enters at SelectStage, which turns down locked stages and passes on to
 * SetStage; that stores the stage, picks a level for it and scrolls the list. Levels are judged by
 * their star code, 0 to 8, where 8 is complete and opens the next one. Init has to run before the
 * first scroll, as it records the position that scrolling is measured from.
 */
#include "meta/MenuStageSelect.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "meta/MapCamera.hpp"
#include "meta/Menu.hpp"
#include "meta/Menu_MeshStageNum.hpp"
#include "meta/ui_MapInfo.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/AtNumber.hpp"
#include "platform/ui/widgets/Panel.hpp"

#include <algorithm>

void MenuStageSelect::Init() {
    if (menu_.StageScrollView) listOrigin_ = menu_.StageScrollView->transform()->localPosition();
}

// The lock is tested only here; SetStage takes a locked stage as well.
void MenuStageSelect::SelectStage(int stageNum) {
    Menu& m = menu_;
    const Menu_MeshStageNum* marker = m.StageMarker(stageNum);
    if (!marker || marker->State == Menu_MeshStageNum::STATE::Lock) return;
    SetStage(stageNum);
    if (m.sc_ui_MapInfo) {
        m.sc_ui_MapInfo->Show(0, stageNum);
        m.sc_ui_MapInfo->HideMoveStar();
    }
    m.ui_StarCount_Update();
}

void MenuStageSelect::SetStage(int stageNum) {
    Menu& m = menu_;
    // Without the empty check the clamp below would give -1. A number past the end becomes the
    // last stage: of 40 stages, 45 selects 39.
    if (stageNum < 0 || m.StageCount() == 0) return;
    m.CurrentNum = std::min(stageNum, m.StageCount() - 1);
    Manager::Instance()->SetCurrentStageNum(m.CurrentNum);
    m.ShowMapSelect(m.CurrentNum);
    if (const Menu_MeshStageNum* marker = m.StageMarker(m.CurrentNum); marker && m.sc_TouchCamera)
        m.sc_TouchCamera->OnCameraMove(marker->transform()->position());
    const int level = FirstOpenLevel(m.CurrentNum);
    ShowStageLvLock(m.CurrentNum);
    SetStageLv(level);
    ScrollViewPos_Update(m.CurrentNum);
}

// A code outside 0 to 8 reads as 0, so a damaged entry counts as not cleared.
int MenuStageSelect::StarCode(int lv, int stageNum) {
    const int code = Manager::Instance()->GetStageStar(0, lv, stageNum);
    return code >= 0 && code <= 8 ? code : 0;
}

// Codes 8 and 3 on the first two levels give level 1. When every level the stage has is complete,
// the answer falls back to 0.
int MenuStageSelect::FirstOpenLevel(int stageNum) {
    const ui_MapInfo* panel = menu_.sc_ui_MapInfo.get();
    for (int lv = 0; lv < Info::StageLvCount; ++lv)
        if ((!panel || panel->GetStageLevel(lv, stageNum)) && StarCode(lv, stageNum) < 8) return lv;
    return 0;
}

// Levels the stage lacks are stepped over: for level 2 of a stage without level 1, the code of
// level 0 decides.
bool MenuStageSelect::LevelOpen(int lv, int stageNum) {
    if (lv <= 0 || Manager::Instance()->GetAllStageLv()) return true;
    const ui_MapInfo* panel = menu_.sc_ui_MapInfo.get();
    // The nearest level below that the stage has must hold code 8.
    int below = lv - 1;
    while (below > 0 && panel && !panel->GetStageLevel(below, stageNum)) --below;
    return StarCode(below, stageNum) == 8;
}

// Lock lv stands between levels lv and lv + 1, hence one lock fewer than levels. Once an existing
// level is short of 8, blocked stays set for all the later ones. Codes 8 and 7 on a stage that has
// level 2 leave lock 0 off, lock 1 on and the offer at 1; with no code 7 the offer stays -1.
void MenuStageSelect::ShowStageLvLock(int stageNum) {
    ui_MapInfo* panel = menu_.sc_ui_MapInfo.get();
    if (!panel) return;
    bool blocked = false;
    int offer = -1;
    for (int lv = 0; lv < Info::StageLvCount - 1; ++lv) {
        const int code = StarCode(lv, stageNum);
        if (panel->GetStageLevel(lv, stageNum) && code < 8) blocked = true;
        // A lock stands before the next level; where the stage lacks it there is none to show.
        panel->LockActive(lv, blocked && panel->GetStageLevel(lv + 1, stageNum));
        if (code == 7) offer = lv;
    }
    panel->ShowLockOff(offer);
}

void MenuStageSelect::btn_SelectLevel(rt::GameObject* button) {
    Menu& m = menu_;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    // A null button reads as level 0, which LevelOpen always grants, so the branch below can use
    // the button untested.
    const int lv = button ? rt::ui::AtNumber(button->name()).value_or(0) : 0;
    if (!LevelOpen(lv, m.CurrentNum)) {
        if (m.sc_ui_MapInfo) m.sc_ui_MapInfo->Shake_LevelBox(lv);
        m.SetAlarmActive_StarLack(true, button->transform()->position().y);
        return;
    }
    SetStageLv(lv);
}

// Does not ask whether the level is open; that is for the caller to settle first.
void MenuStageSelect::SetStageLv(int lv) {
    Menu& m = menu_;
    if (m.sc_ui_MapInfo) {
        m.sc_ui_MapInfo->SelectLevel(lv);
        m.sc_ui_MapInfo->DefAlarm_Check(lv, m.CurrentNum);
    }
    Manager::Instance()->SetStageLv(lv);
}

void MenuStageSelect::ScrollViewPos_Update(int stage) {
    Menu& m = menu_;
    if (!m.StageScrollView) return;
    const float shift = static_cast<float>(stage * Menu::ScrollSize);
    // Measured from the recorded origin and not from the current place, so repeated calls do not
    // add up. The clip offset moves by the same amount the other way, which keeps the visible
    // window still while the list slides.
    m.StageScrollView->transform()->SetLocalPosition(listOrigin_ - glm::vec3(shift, 0.0f, 0.0f));
    if (auto* panel = m.StageScrollView->GetComponent<rt::ui::Panel>()) panel->clipOffset.x = shift;
}
