/*
 * Writes test progress straight into the manager, past the usual play and payment. One shortcut
 * completes levels of the selected stage and redraws the map in place; the other sets fixed
 * progress and funds and leaves the map for a test scene.
 */
#include "meta/MenuDeveloper.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/csKey.hpp"
#include "meta/Menu.hpp"
#include "meta/ui_MapInfo.hpp"
#include "platform/content/ContentLibrary.hpp"

#include <spdlog/spdlog.h>

namespace {

using BASE = EnumList::BASEINFOTYPE;

constexpr const char* kTestScene = "TestStage_";
constexpr int kTestFurthestStage = 40;
constexpr int kTestMoney = 250000;
constexpr int kTestCash = 305;

}  // namespace

void MenuDeveloper::btn_TestStar() {
    Menu& m = menu_;
    Manager* manager = Manager::Instance();
    // The last level is included only if GetAllStageLv already holds before this press.
    const int levels = manager->GetAllStageLv() ? Info::StageLvCount : Info::StageLvCount - 1;
    for (int lv = 0; lv < levels; ++lv) {
        // Levels already at code 8 are skipped, so pressing again does not pay their bonus twice.
        if (manager->GetStageStar(0, lv, m.CurrentNum) == 8) continue;
        manager->Save_StageStar(0, lv, m.CurrentNum, 8);
        // Level 0 is open from the start and earns no bonus. The true argument adds to the stored
        // money instead of replacing it.
        if (lv > 0) manager->SetBaseInfo(BASE::Money_0, Menu::kLevelBonus, true);
    }
    manager->SetBaseInfo(BASE::AllStageLv, 1);
    if (m.sc_ui_MapInfo) m.sc_ui_MapInfo->Show(0, m.CurrentNum);
    manager->Save_BaseInfo();
    m.StageClear_Update();
    m.ShowStageLvLock(m.CurrentNum);
    m.ui_MoneyCount_Update();
}

void MenuDeveloper::btn_TestStage() {
    // Checked before any value is changed. With no current library the check is passed over.
    if (const rt::ContentLibrary* library = rt::ContentLibrary::Current(); library && !library->HasScene(kTestScene)) {
        spdlog::warn("map: there is no developer stage '{}'", kTestScene);
        return;
    }
    Manager* manager = Manager::Instance();
    manager->SetBaseInfo(BASE::Max_0_Stage, kTestFurthestStage);
    manager->SetBaseInfo(BASE::Money_0, kTestMoney);
    manager->SetBaseInfo(BASE::CashCount, kTestCash);
    csKey::SetInt(csKey::STARNUM, 0);
    // LeaveFor saves the progress, so the values set above need no save of their own.
    menu_.LeaveFor(kTestScene);
}
