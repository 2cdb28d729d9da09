#include "meta/MenuDeveloper.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "meta/Menu.hpp"
#include "meta/ui_MapInfo.hpp"

using BASE = EnumList::BASEINFOTYPE;

void MenuDeveloper::btn_TestStar() {
    Menu& m = menu_;
    Manager* manager = Manager::Instance();
    const int levels = manager->GetAllStageLv() ? Info::StageLvCount : Info::StageLvCount - 1;
    for (int lv = 0; lv < levels; ++lv) {
        if (manager->GetStageStar(0, lv, m.CurrentNum) == 8) continue;
        manager->Save_StageStar(0, lv, m.CurrentNum, 8);
        if (lv > 0) manager->SetBaseInfo(BASE::Money_0, Menu::kLevelBonus, true);
    }
    manager->SetBaseInfo(BASE::AllStageLv, 1);
    if (m.sc_ui_MapInfo) m.sc_ui_MapInfo->Show(0, m.CurrentNum);
    manager->Save_BaseInfo();
    m.StageClear_Update();
    m.ShowStageLvLock(m.CurrentNum);
    m.ui_MoneyCount_Update();
}
