/*
 * Keeps the markers' states in step with the stored progress and turns input on the map into calls
 * on the menu. Locks are worked out for stages first, then for cut-scenes, which may lock a stage
 * again, and the list buttons copy the result. Clicks, rays into the scene and focus on the list
 * all end in the menu's SelectStage or ShowCutscene, so the rules for a pick stay in one place.
 */
#include "meta/MenuMarkers.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "meta/Menu.hpp"
#include "meta/Menu_MeshStageNum.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/AtNumber.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/focus/FocusNavigator.hpp"
#include "platform/ui/widgets/Button.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace {

using STATE = Menu_MeshStageNum::STATE;

constexpr int kLastUnlockStage = 39;  // a cut-scene opens at most the stage before the last

}  // namespace

// Gives each marker its cameras and a click callback into the menu; empty slots in the lists are
// skipped.
void MenuMarkers::StageNum_Init() {
    Menu& m = menu_;
    rt::Camera* game = m.MenuRay_Camera.get();
    for (const auto& marker : m.MeshStageNum) {
        if (!marker) continue;
        marker->Init(game, m.MenuUi_Camera.get());
        marker->SetStageClickEvent([&m](int n) { m.SelectStage(n); });
    }
    for (const auto& marker : m.MeshCutsceneNum) {
        if (!marker) continue;
        marker->Init(game, m.MenuUi_Camera.get());
        marker->SetCutsceneClickEvent([&m](int c, int s) { m.ShowCutscene(c, s); });
    }
}

// Repaints every marker from scratch, which also removes a Select state. The passes must keep
// their order, as each relies on states set before it.
void MenuMarkers::ui_StageBtn_Update() {
    Menu& m = menu_;
    Manager* manager = Manager::Instance();
    // Limits the stored stage to existing markers: 45 with 40 stages becomes 39, and an empty list
    // gives 0.
    const int max = std::clamp(manager->GetMaxStageNum(), 0, std::max(m.StageCount() - 1, 0));
    const int seen = manager->GetMaxCutsceneNum();
    for (int i = 0; i < m.StageCount(); ++i) {
        Menu_MeshStageNum* marker = m.StageMarker(i);
        if (!marker) continue;
        marker->SetStage(i > max ? STATE::Lock : STATE::None);
        marker->ui_Alarm_Update(i == max);
    }
    for (int i = 0; i < static_cast<int>(m.MeshCutsceneNum.size()); ++i) {
        Menu_MeshStageNum* marker = m.MeshCutsceneNum[static_cast<std::size_t>(i)].get();
        if (!marker) continue;
        // With the furthest stage at 5, a cut-scene before stage 6 is locked. One before stage 5
        // can be watched; if its index is 2 and seen is 2, stage 5 is locked again below, and with
        // seen at 3 it stays open.
        const int behind = marker->Cutscene_StageUnLockNum;
        marker->SetStage(max < behind ? STATE::Lock : STATE::Cutscene);
        // The stage behind a cut-scene opens once the cut-scene has been watched.
        if (max >= behind && i >= seen)
            if (Menu_MeshStageNum* stage = m.StageMarker(behind)) stage->SetStage(STATE::Lock);
    }
    // The stage list follows the markers: a locked stage's button takes no press or focus.
    if (!m.StageScrollView) return;
    // Buttons are found by name, such as "Stage@3"; one that is not found is passed over.
    for (int i = 0; i < m.StageCount(); ++i)
        if (rt::GameObject* button = rt::GameObject::Find(fmt::format("Stage@{}", i)))
            if (auto* b = button->GetComponent<rt::ui::Button>())
                b->SetIsEnabled(m.StageMarker(i) && m.StageMarker(i)->State != STATE::Lock);
}

void MenuMarkers::StageClear_Update() {
    Menu& m = menu_;
    const int count = std::min(Info::StageMaxCount, m.StageCount());
    for (int stage = 0; stage < count; ++stage) {
        // Ends as the highest level with code 7 or more, even if a lower one falls short; -1 means
        // none. Codes 8, 7, 3 give level 1.
        int cleared = -1;
        for (int lv = 0; lv < Info::StageLvCount; ++lv)
            if (m.StarCode(lv, stage) >= 7) cleared = lv;
        if (Menu_MeshStageNum* marker = m.StageMarker(stage)) marker->SetStageClearLv(cleared);
    }
}

// The repaint comes first because it would overwrite the selection. Whether the stage is locked is
// left to the caller.
void MenuMarkers::ShowMapSelect(int num) {
    ui_StageBtn_Update();
    if (Menu_MeshStageNum* marker = menu_.StageMarker(num)) marker->SetStage(STATE::Select);
}

// Polls for a new press, and only on the open map with no earlier press still being answered. The
// ray is cast after the interface has had its chance at the pointer.
void MenuMarkers::run_StageClick_Check() {
    Menu& m = menu_;
    if (m.Mode != EnumList::MENU::Map || m.Busy()) return;
    const bool pressed = rt::Input::GetMouseButtonDown(0) ||
                         (rt::Input::touchCount() > 0 && rt::Input::GetTouch(0).phase == rt::TouchPhase::Began);
    if (!pressed || !m.MenuRay_Camera) return;
    // An active touch takes precedence over the mouse position.
    const glm::vec2 pointer = rt::Input::touchCount() > 0 ? rt::Input::GetTouch(0).position : rt::Input::mousePosition();
    // A press on the interface is the interface's.
    if (rt::ui::UiSystem* ui = rt::ui::UiSystem::Current(); ui && ui->HitTest(pointer)) return;
    rt::RaycastHit hit;
    if (!rt::Physics::Raycast(m.MenuRay_Camera->ScreenPointToRay(pointer), rt::Physics::kInfinity, rt::Physics::kAllLayers, hit))
        return;
    rt::GameObject* go = hit.gameObject();
    if (!go) return;
    // The number comes from the object's name; -1 stands for a name without one.
    const int n = rt::ui::AtNumber(go->name()).value_or(-1);
    if (go->tag() == Menu::kStageTag) return m.SelectStage(n);
    // The range is checked here because n indexes the list on the next line.
    if (go->tag() != Menu::kCutsceneTag || n < 0 || n >= static_cast<int>(m.MeshCutsceneNum.size())) return;
    const Menu_MeshStageNum* cutscene = m.MeshCutsceneNum[static_cast<std::size_t>(n)].get();
    // A locked cut-scene ignores the press. One standing before stage 40 would pass on 39.
    if (cutscene && cutscene->State != STATE::Lock)
        m.ShowCutscene(n, std::min(cutscene->Cutscene_StageUnLockNum, kLastUnlockStage));
}

// Lets keys pick a stage: when the highlighted button lies inside the stage list, the number in
// its name is selected.
void MenuMarkers::run_FocusFollow() {
    Menu& m = menu_;
    rt::ui::UiSystem* ui = rt::ui::UiSystem::Current();
    rt::ui::Button* focused = ui ? ui->focus().Highlighted() : nullptr;
    if (!focused || !m.StageScrollView || !focused->transform()->IsChildOf(m.StageScrollView->transform())) return;
    const int n = rt::ui::AtNumber(focused->gameObject()->name()).value_or(-1);
    // Without this comparison a resting focus would select the same stage again on every call.
    if (n != m.CurrentNum) m.SelectStage(n);
}
