/*
 * Checks on enable and on each update whether the on-screen buttons should stand, and touches them
 * only when the answer changes. The choice lives in one static value shared by all instances:
 * FromSettings only reads it, and SetShow has to be called to store it.
 */
#include "presentation/TouchControls.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/store/Settings.hpp"
#include "presentation/Ctl_Button.hpp"

#include <spdlog/spdlog.h>

#include <string>

TouchControls::Show TouchControls::FromSettings(const rt::Settings& settings) {
    const std::string value = settings.GetString("controls.touch", "auto");
    // Matching is exact, case included, so "Always" draws the warning and reads as Auto.
    if (value == "always") return Show::Always;
    if (value == "never") return Show::Never;
    if (value != "auto")
        spdlog::warn("settings: controls.touch '{}' is none of auto, always or never; auto applies", value);
    return Show::Auto;
}

bool TouchControls::Wanted() {
    switch (show_) {
    case Show::Always: return true;
    case Show::Never: return false;
    case Show::Auto: break;
    }
    return rt::Input::lastInputKind() == rt::InputKind::Touch;
}

void TouchControls::Apply() {
    if (!go_Controls) return;
    const bool wanted = Wanted();
    if (go_Controls->activeSelf() == wanted) return;
    // A hidden button hears no release, so one the mouse holds as they go lets go now.
    if (!wanted)
        for (Ctl_Button* button : go_Controls->GetComponentsInChildren<Ctl_Button>())
            if (button->bPressed) button->OnPress(false);
    // Comes after the releases, so the buttons are still active while OnPress runs.
    go_Controls->SetActive(wanted);
}

void TouchControls::Describe(rt::TypeDescription<TouchControls>& t) {
    t.Field("go_Controls", &TouchControls::go_Controls);
}
