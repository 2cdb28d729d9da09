#include "presentation/Ctl_Button.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"

#include <spdlog/spdlog.h>

namespace {

using BTNLIST = EnumList::BTNLIST;
using DIR = EnumList::DIR;

// The types whose relays the hero can follow today; the attack, hammer, item, prologue and
// tutorial buttons wait for the hero's combat and the tutorials.
bool Drives(BTNLIST type) {
    return type == BTNLIST::btn_MoveLeft || type == BTNLIST::btn_MoveRight || type == BTNLIST::btn_Jump ||
           type == BTNLIST::btn_Attack;
}

}  // namespace

void Ctl_Button::Describe(rt::TypeDescription<Ctl_Button>& t) {
    t.Field("Type", &Ctl_Button::Type)
        .Field("go_Parent", &Ctl_Button::go_Parent)
        .Field("bPressed", &Ctl_Button::bPressed)
        .Field("TutoTime", &Ctl_Button::TutoTime);
}

void Ctl_Button::Awake() {
    if (!Drives(Type))
        spdlog::warn("control button '{}': {} drives nothing yet", gameObject()->name(), EnumName(Type));
}

void Ctl_Button::OnPress(bool pressed) {
    if (pressed) Pressed();
    else Released();
}

void Ctl_Button::Pressed() {
    bPressed = true;
    if (go_Parent) go_Parent->Restart();
    if (Type == BTNLIST::btn_Jump) Manager::Instance()->btn_Jump();
}

void Ctl_Button::Released() {
    bPressed = false;
    // A move button let go just asks for no more steps: the play controls stop the hero once no
    // key, stick or finger asks any more.
    if (Type == BTNLIST::btn_Attack) Manager::Instance()->AttackStop();
}

void Ctl_Button::Update() {
    if (!bPressed) return;
    if (Type == BTNLIST::btn_MoveLeft) Manager::Instance()->btn_Move(DIR::Left);
    else if (Type == BTNLIST::btn_MoveRight) Manager::Instance()->btn_Move(DIR::Right);
}
