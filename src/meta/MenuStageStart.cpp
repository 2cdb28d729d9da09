/*
 * Takes the player off the map, into a stage or to the upgrade screen. Both handlers end in
 * LeaveFor, which marks the menu busy, saves and loads the scene. As both return at once while the
 * menu is busy, a second press cannot leave twice.
 */
#include "meta/MenuStageStart.hpp"

#include "core/EnumList.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/csKey.hpp"
#include "meta/Menu.hpp"
#include "meta/HintBubble.hpp"
#include "meta/ui_MapInfo.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/scene/SceneManager.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

void MenuStageStart::btn_Start() {
    Menu& m = menu_;
    if (m.Busy()) return;
    Manager* manager = Manager::Instance();
    rt::Reactive<float>& health = manager->GetInGameInfo().HealthCount();
    // The tolerance accepts a float balance that rounding has left a hair under the price.
    if (health.Value() + Menu::kHealthTolerance < Info::GameSpendHealthCount) {
        HintBubble::Show(m.go_alarm_HealthLack);
        return;
    }
    // With no stages the upper bound is 0 and not -1, since std::clamp needs its low bound to be
    // no greater than its high one.
    m.CurrentNum = std::clamp(m.CurrentNum, 0, std::max(m.StageCount() - 1, 0));
    const std::string scene = SceneOf(m.CurrentNum);
    // Tested before any health is taken, so a stage without a scene costs nothing. With no current
    // library the test is skipped.
    if (const rt::ContentLibrary* library = rt::ContentLibrary::Current(); library && !library->HasScene(scene)) {
        spdlog::warn("map: stage {} has no scene '{}' yet; it cannot be started", m.CurrentNum, scene);
        return;
    }
    // The tolerance can let the difference fall just below zero, so it is held at 0.
    health.SetValue(std::max(health.Value() - Info::GameSpendHealthCount, 0.0f));
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    if (m.sc_ui_MapInfo) m.sc_ui_MapInfo->HideMoveStar();
    manager->SetCurrentStageNum(m.CurrentNum);
    LeaveFor(scene);
}

void MenuStageStart::SceneMove_Upgrade() {
    if (menu_.Busy()) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    Manager::Instance()->ModeChange(EnumList::MENU::Upgread);
    csKey::SetInt(csKey::ALRAM_UPGREAD, 0);
    LeaveFor("2_Upgread");
}

std::string MenuStageStart::SceneOf(int stageNum) { return "Stage_" + std::to_string(stageNum); }

// Saved now: the map reloads the progress from its files, whichever way it is come back to.
void MenuStageStart::LeaveFor(const std::string& scene) {
    menu_.SetBusy(true);
    Manager::Instance()->Save_BaseInfo();
    rt::SceneManager::LoadScene(scene);
}
