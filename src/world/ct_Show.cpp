/*
 * Times one cut-scene from the moment it is enabled, with two flags that let the slow-down and the
 * button each happen once a run.
 */
#include "world/ct_Show.hpp"

#include "core/Manager.hpp"
#include "meta/CutsceneMenu.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Time.hpp"

void ct_Show::Describe(rt::TypeDescription<ct_Show>& t) {
    t.Field("ShowTime", &ct_Show::ShowTime)
        .Field("Ending", &ct_Show::Ending)
        .Field("sc_Menu", &ct_Show::sc_Menu);
}

void ct_Show::OnEnable() {
    bShow = true;
    bCloseBtn = false;
    CurrentShowTime = 0.0f;
    rt::Time::SetTimeScale(1.0f);
}

void ct_Show::Update() {
    CurrentShowTime += rt::Time::deltaTime();
    // With a ShowTime of 4 the slow-down is asked for once the clock passes 3.5.
    if (bShow && CurrentShowTime > ShowTime - kSlowDownAhead) {
        bShow = false;
        Manager::Instance()->OnTimeScale(kSlowDownStep);
    }
    if (!bCloseBtn && CurrentShowTime > ShowTime) {
        // Set before the menu is looked for, so a missing menu is not searched for again every
        // frame.
        bCloseBtn = true;
        ShowButton();
    }
}

void ct_Show::ShowButton() {
    if (!sc_Menu) sc_Menu = rt::FindObjectOfType<CutsceneMenu>();
    if (!sc_Menu) return;
    if (Ending)
        sc_Menu->ShowBtnSceneEnding();
    else
        sc_Menu->ShowBtnSceneClose();
}
