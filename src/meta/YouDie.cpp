/*
 * Reveals the death screen in two steps on unscaled time, so the second still comes after the
 * first has slowed the game. Show resets the step state that Update passes to RevealSteps, and
 * ShowStep acts on each step that falls due. The time scale is put back to 1 by btn_GoMenu before
 * the Manager takes over.
 */
#include "meta/YouDie.hpp"

#include "core/Manager.hpp"
#include "meta/RevealSteps.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Time.hpp"

void YouDie::Describe(rt::TypeDescription<YouDie>& t) {
    t.Field("go_btn_GoMenu", &YouDie::go_btn_GoMenu)
        .Field("go_Win", &YouDie::go_Win)
        .Field("ShowTime", &YouDie::ShowTime);
}

void YouDie::Show() {
    gameObject()->SetActive(true);
    RevealSteps::Reset(ShowNum, OpenTime, bStop);
    rt::SetActive(go_btn_GoMenu, false);
    rt::SetActive(go_Win, false);
}

void YouDie::Update() {
    if (const auto step = RevealSteps::Advance(ShowTime, rt::Time::unscaledDeltaTime(), ShowNum, OpenTime, bStop))
        ShowStep(*step);
}

void YouDie::ShowStep(int step) {
    Manager* manager = Manager::Instance();
    if (step == 0) {
        rt::SetActive(go_Win, true);
        manager->GameStop();
        manager->OnTimeScale(-0.1f);
    } else {
        rt::SetActive(go_btn_GoMenu, true);
    }
}

void YouDie::btn_GoMenu() {
    Manager* manager = Manager::Instance();
    manager->OnTimeScale(1.0f);
    manager->btn_GoMenu();
}
