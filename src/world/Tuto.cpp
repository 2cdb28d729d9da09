/*
 * Switches tutorial and prologue pages on and off and changes the time scale with them. The
 * prologue has a single path: ShowPrologue clears the screen and calls btn_NextPrologue for the
 * first page, and each later press takes the same step until the counter runs past the list.
 */
#include "world/Tuto.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Time.hpp"

#include <spdlog/spdlog.h>

void Tuto::ShowTuto(int n) {
    if (n >= static_cast<int>(go_TutoList.size())) {
        spdlog::error("'{}' go_TutoList: no tutorial page {}", name(), n);
        return;
    }
    rt::Time::SetTimeScale(0.1f);
    ShowOnly(go_TutoList, n);
}

void Tuto::btn_CloseTuto_0() {
    CloseTuto();
    // By now CloseTuto has put the time scale back to 1, so the shot is asked for at normal speed.
    Manager::Instance()->btn_GunAttack(EnumList::DIR::None, 0);
}

void Tuto::btn_CloseTuto_1() {
    CloseTuto();
    Manager::Instance()->btn_Hammer();
}

void Tuto::btn_CloseTuto_2() { CloseTuto(); }

void Tuto::CloseTuto() {
    rt::Time::SetTimeScale(1.0f);
    ShowOnly(go_TutoList, -1);
}

void Tuto::ShowPrologue() {
    rt::Time::SetTimeScale(0.0f);
    // One before the first page, since btn_NextPrologue counts up before it shows: -1 becomes 0.
    ShowPrologueNum = -1;
    rt::SetActive(go_PrologueBg, true);
    ShowOnly(go_PrologueList, -1);
    btn_NextPrologue();
}

void Tuto::btn_NextPrologue() {
    ++ShowPrologueNum;
    if (ShowPrologueNum < static_cast<int>(go_PrologueList.size())) {
        rt::SetActive(go_PrologueList[ShowPrologueNum], true);  // over the pages before it
        return;
    }
    // With two pages the third call gets here, the counter at 2. No index equals -1, so every page
    // is hidden.
    ShowOnly(go_PrologueList, -1);
    rt::SetActive(go_PrologueBg, false);
    Manager::Instance()->OnTimeScale(0.2f);
}

void Tuto::ShowOnly(const std::vector<rt::Ref<rt::GameObject>>& pages, int n) {
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) rt::SetActive(pages[i], i == n);
}

void Tuto::Describe(rt::TypeDescription<Tuto>& t) {
    t.Field("go_TutoList", &Tuto::go_TutoList)
        .Field("go_PrologueList", &Tuto::go_PrologueList)
        .Field("go_PrologueBg", &Tuto::go_PrologueBg)
        .Field("ShowPrologueNum", &Tuto::ShowPrologueNum);
}
