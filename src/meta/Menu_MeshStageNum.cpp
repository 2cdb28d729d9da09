/*
 * Makes and drives the interface button of one map marker. Init comes first: it reads the marker's
 * number from its name, creates the button and sets bInit, without which LateUpdate does nothing.
 * The click events, clear level, state and alarm given later are handed on to the button if there
 * is one. From then on LateUpdate resizes the button by the marker's distance from the camera.
 */
#include "meta/Menu_MeshStageNum.hpp"

#include "core/EnumList.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/AtNumber.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "presentation/FollowText.hpp"
#include "presentation/ui_StageBtn.hpp"

#include <algorithm>
#include <cmath>
#include <string>

// Lists the fields that come from the content; the number, the button and the camera are left out
// because Init finds them.
void Menu_MeshStageNum::Describe(rt::TypeDescription<Menu_MeshStageNum>& t) {
    t.Field("Cutscene_StageUnLockNum", &Menu_MeshStageNum::Cutscene_StageUnLockNum)
        .Field("Type", &Menu_MeshStageNum::Type)
        .Field("TextMesh_StageNum", &Menu_MeshStageNum::TextMesh_StageNum)
        .Field("go_Spawn_StageNum", &Menu_MeshStageNum::go_Spawn_StageNum)
        .Field("tm_StageNumParent", &Menu_MeshStageNum::tm_StageNumParent);
}

// Gives 1.2 at distance 0 and 0.6 at 2; from about 3.67 on the floor of 0.1 holds, so a far button
// never shrinks to nothing or turns negative.
float Menu_MeshStageNum::SizeAt(float distance) { return std::max(1.2f - 0.3f * distance, 0.1f); }

void Menu_MeshStageNum::Awake() { rt::SetActive(TextMesh_StageNum, false); }

void Menu_MeshStageNum::Init(rt::Camera* gameCamera, rt::Camera* uiCamera) {
    Num = rt::ui::AtNumber(gameObject()->name()).value_or(0);
    Tm = transform();
    // Distances are measured from the camera's parent. Without a camera this is null and
    // LateUpdate leaves the size alone.
    Tm_Camera = gameCamera ? gameCamera->transform()->parent() : nullptr;
    // A second Init keeps the button already made and only renews its label, name and type.
    if (!go_StageNum && go_Spawn_StageNum) {
        go_StageNum = rt::Instantiate(*go_Spawn_StageNum, tm_StageNumParent.get());
        ft_StageNum = go_StageNum->GetComponent<FollowText>();
        if (ft_StageNum) {
            ft_StageNum->SetCamera_Init(gameCamera, uiCamera);
            ft_StageNum->SetPos(Tm->position());
        }
        sc_ui_StageBtn = go_StageNum->GetComponent<ui_StageBtn>();
    }
    if (!sc_ui_StageBtn) return;
    // Numbers count from 0 and labels from 1: stage 0 shows "1", stage 39 shows "40", and 40
    // upwards shows "-".
    if (sc_ui_StageBtn->Label_Num) sc_ui_StageBtn->Label_Num->text = Num >= kLastStage ? "-" : std::to_string(Num + 1);
    const bool cutscene = Type == TYPE::Cutscene;
    // The number after "@" is the form AtNumber reads back from a pressed button's name.
    go_StageNum->SetName((cutscene ? "CutsceneBtn@" : "StageBtn@") + std::to_string(Num));
    sc_ui_StageBtn->SetType(cutscene ? EnumList::MENU::Cutscene : EnumList::MENU::Map);
    bInit = true;
}

// Needs Init first, as both the number and the button come from there.
void Menu_MeshStageNum::SetStageClickEvent(std::function<void(int)> event) {
    if (!sc_ui_StageBtn) return;
    sc_ui_StageBtn->SetStageClickEvent(Num, std::move(event));
    if (Num != 0) return;
    // The first stage has one level: no places for the other levels' marks.
    for (std::size_t i = 1; i < sc_ui_StageBtn->go_ClearStar.size(); ++i)
        if (rt::GameObject* mark = sc_ui_StageBtn->go_ClearStar[i].get())
            if (rt::Transform* slot = mark->transform()->parent()) slot->gameObject()->SetActive(false);
}

void Menu_MeshStageNum::SetCutsceneClickEvent(std::function<void(int, int)> event) {
    if (sc_ui_StageBtn) sc_ui_StageBtn->SetCutsceneClickEvent(Num, Cutscene_StageUnLockNum, std::move(event));
}

void Menu_MeshStageNum::SetStageClearLv(int lv) {
    if (sc_ui_StageBtn) sc_ui_StageBtn->SetClearLv(lv);
}

void Menu_MeshStageNum::SetStage(STATE state) {
    // Kept even without a button, because MenuStageSelect::SelectStage reads it to refuse a locked
    // stage.
    State = state;
    if (sc_ui_StageBtn) sc_ui_StageBtn->SetState(state);
}

void Menu_MeshStageNum::ui_Alarm_Update(bool state) {
    if (sc_ui_StageBtn) sc_ui_StageBtn->ui_Alarm_Update(state);
}

void Menu_MeshStageNum::LateUpdate() {
    if (!bInit || !Tm_Camera || !sc_ui_StageBtn) return;
    const glm::vec3 at = Tm->position(), camera = Tm_Camera->position();
    // Only x and y count: a marker 1 to the right and 1 above is at distance 2, and depth changes
    // nothing.
    sc_ui_StageBtn->SetSize(SizeAt(std::abs(at.x - camera.x) + std::abs(at.y - camera.y)));
}
