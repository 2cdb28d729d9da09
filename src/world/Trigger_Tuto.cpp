/*
 * Waits for the event check of its base to report Hit, shows a tutorial page if the player's
 * furthest stage still calls for it, and switches the sign off either way.
 */
#include "world/Trigger_Tuto.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

void Trigger_Tuto::OnEnable() {
    SetMyPos(transform()->position().x);
    Area_Update();
    // A sign set to start at once runs its clock without waiting for the hero's touch.
    if (Trigger == EnumList::EVENTTRIGGER::Start) bRunTime = true;
}

void Trigger_Tuto::FixedUpdate() {
    if (run_Check() != EVENTSTATE::Hit) return;
    Manager* manager = Manager::Instance();
    if (StillToLearn(manager->GetMaxStageNum())) {
        // Page 0 alone is preceded by TutoCtl.
        if (ShowTutoNum == 0) manager->TutoCtl(1);
        manager->ShowTuto(ShowTutoNum);
    }
    gameObject()->SetActive(false);
}

bool Trigger_Tuto::StillToLearn(int maxStage) const {
    // Page 2 is shown up to a furthest stage of 3 and no longer from 4; a page number without a
    // case is shown whatever the stage.
    switch (ShowTutoNum) {
    case 0:
        return maxStage <= 0;
    case 1:
        return maxStage < 1;
    case 2:
        return maxStage < 4;
    default:
        return true;
    }
}

void Trigger_Tuto::Describe(rt::TypeDescription<Trigger_Tuto>& t) {
    t.Base<ZS_Event>().Field("ShowTutoNum", &Trigger_Tuto::ShowTutoNum);
}
