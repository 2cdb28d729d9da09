#include "presentation/Ctl_Button.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"

#include <spdlog/spdlog.h>

namespace {

using BTNLIST = EnumList::BTNLIST;
using DIR = EnumList::DIR;

// The types whose relays the game follows today; the tutorial's second-gun button waits for a
// tutorial that uses it.
bool Drives(BTNLIST type) {
    switch (type) {
    case BTNLIST::btn_attackL:
    case BTNLIST::btn_attackR:
    case BTNLIST::btn_MoveLeft:
    case BTNLIST::btn_MoveRight:
    case BTNLIST::btn_Attack:
    case BTNLIST::btn_Hammer:
    case BTNLIST::btn_Jump:
    case BTNLIST::btn_GunAttack0_AutoDir:
    case BTNLIST::btn_GunAttack1_AutoDir:
    case BTNLIST::btn_Prologue:
    case BTNLIST::btn_Item: return true;
    default: return false;
    }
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
    // The hammer and the item act at once as well as on every held frame; the hero decides
    // whether a repeated request does anything.
    Manager* manager = Manager::Instance();
    if (Type == BTNLIST::btn_Hammer) manager->btn_Hammer();
    else if (Type == BTNLIST::btn_Jump) manager->btn_Jump();
    else if (Type == BTNLIST::btn_Item) manager->btn_Item();
    else if (Type == BTNLIST::btn_Prologue) manager->NextPrologue();
}

void Ctl_Button::Released() {
    bPressed = false;
    // A move button let go just asks for no more steps: the play controls stop the hero once no
    // key, stick or finger asks any more. A gun button let go stops the shooting, as its key does.
    if (Type == BTNLIST::btn_Attack || Type == BTNLIST::btn_attackL || Type == BTNLIST::btn_attackR ||
        Type == BTNLIST::btn_GunAttack0_AutoDir || Type == BTNLIST::btn_GunAttack1_AutoDir)
        Manager::Instance()->AttackStop();
}

void Ctl_Button::Update() {
    if (!bPressed) return;
    Manager* manager = Manager::Instance();
    switch (Type) {
    case BTNLIST::btn_attackL: manager->btn_GunAttack(DIR::Left, 0); break;
    case BTNLIST::btn_attackR: manager->btn_GunAttack(DIR::Right, 0); break;
    case BTNLIST::btn_MoveLeft: manager->btn_Move(DIR::Left); break;
    case BTNLIST::btn_MoveRight: manager->btn_Move(DIR::Right); break;
    case BTNLIST::btn_Hammer: manager->btn_Hammer(); break;
    case BTNLIST::btn_GunAttack0_AutoDir: manager->btn_GunAttack(DIR::None, 0); break;
    case BTNLIST::btn_GunAttack1_AutoDir: manager->btn_GunAttack(DIR::None, 1); break;
    case BTNLIST::btn_Item: manager->btn_Item(); break;
    default: break;
    }
}
