/*
 * Turns keys and on-screen button calls into orders for the manager's hero. Move requests are
 * gathered in asked_ over the frame and ApplyMove makes at most one step of them, while jump,
 * combat and item orders act as they are called. StageKeys handles the pause key first, then
 * either drops the move orders under an open window or reads the play keys. The hero is fetched
 * from the manager at each use, so the orders have to cope with there being none.
 */
#include "units/HeroControls.hpp"

#include "core/CameraRelay.hpp"
#include "core/InGamePause.hpp"
#include "core/Manager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/controls/Controls.hpp"
#include "presentation/Ctl_Button.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitPlayer.hpp"

#include <spdlog/spdlog.h>

UnitPlayer* HeroControls::Hero() const { return manager_.sc_Player.get(); }

// Reads through Hero() without a null test, so callers check that there is a hero first.
bool HeroControls::PlayerBlocked() const { return Hero()->MainState == EnumList::UNITACTION::death; }

// ---------------------------------------------------------------- every frame

void HeroControls::DeveloperKeys() {
    const rt::ui::Controls* controls = rt::ui::Controls::Current();
    if (!controls) return;
    // An open pause window holds the time scale at 0.
    if (controls->Down("SlowTime") && !PauseOpen()) rt::Time::SetTimeScale(0.1f);
    if (controls->Down("NormalTime") && !PauseOpen()) rt::Time::SetTimeScale(1.0f);
    if (controls->Up("GoToMap")) {
        // From an open pause window this is leaving the stage, so the window does not follow.
        if (PauseOpen()) manager_.sc_InGamePause->btn_Exit_Game();
        else manager_.btn_GoMenu();
    }
    if (controls->Up("HeroToOrigin")) {
        if (UnitPlayer* hero = Hero()) hero->SetUnitPos(glm::vec3(0.0f));
        // Step feeds the camera walked distances, so a jump to the origin needs a camera call of
        // its own.
        manager_.CameraAttach();
    }
    // The death screen before anything in a stage can kill him.
    if (controls->Up("HeroDies") && manager_.isGamePlay())
        if (UnitPlayer* hero = Hero(); hero && !PlayerBlocked()) hero->Death();
}

void HeroControls::StageKeys() {
    // Runs before the test below, so the test sees the window as this frame's press left it.
    PauseKey();
    // While the window is open the hero takes no orders; inputs still held move him on resume.
    if (PauseOpen()) return DropMoveOrders();
    PlayKeys();
}

void HeroControls::OnSystemPause(bool paused) {
    InGamePause* pause = manager_.sc_InGamePause.get();
    // Coming back from a system pause does nothing here: the window stays open until the player
    // resumes.
    if (paused && manager_.CanPause() && pause && !pause->ActiveSelf()) pause->btn_Open_Game();
}

// Clearing heldLast_ as well means ApplyMove sees no release and a still held input counts as a
// new press on resume. With both directions held, Left is then numbered first and Right second, so
// Right wins.
void HeroControls::DropMoveOrders() {
    asked_ = {};
    heldLast_ = {};
}

void HeroControls::PauseKey() {
    const rt::ui::Controls* controls = rt::ui::Controls::Current();
    if (!controls || manager_.Mode != EnumList::MENU::GamePlay || !controls->Down("Pause")) return;
    // Escape is also the window's back key: when the window took it, it has already resumed.
    if (const rt::ui::UiSystem* ui = rt::ui::UiSystem::Current(); ui && ui->focus().tookInput()) return;
    InGamePause* pause = manager_.sc_InGamePause.get();
    if (!pause) {
        spdlog::warn("pause: the manager has no pause window");
        return;
    }
    if (pause->ActiveSelf()) pause->btn_Play();
    else pause->btn_Open_Game();
}

bool HeroControls::PauseOpen() const { return manager_.sc_InGamePause && manager_.sc_InGamePause->IsOpen(); }

void HeroControls::PlayKeys() {
    const rt::ui::Controls* controls = rt::ui::Controls::Current();
    if (controls && controls->Held("MoveLeft")) btn_Move(EnumList::DIR::Left);
    if (controls && controls->Held("MoveRight")) btn_Move(EnumList::DIR::Right);
    // Called even without controls, because on-screen buttons may have asked for a move.
    ApplyMove();
    if (!controls) return;
    if (controls->Down("Jump")) btn_Jump();
    // On the ground or in the air Down has nothing to let go of.
    if (controls->Down("Down") && Hero() && Hero()->isHolding()) btn_Down();
    CombatKeys(*controls);
}

void HeroControls::CombatKeys(const rt::ui::Controls& controls) {
    if (controls.Held("Gun0")) btn_GunAttack(EnumList::DIR::None, 0);
    if (controls.Held("Gun1")) btn_GunAttack(EnumList::DIR::None, 1);
    // Letting go of one gun key runs this even while the other is held; the held one sets
    // bBtnAttack again through btn_GunAttack next frame.
    if (controls.Up("Gun0") || controls.Up("Gun1")) AttackStop();
    if (controls.Down("Hammer")) btn_Hammer();
    if (controls.Down("Item")) btn_Item();
    if (controls.Down("Key")) btn_Key();
}

// ---------------------------------------------------------------- moving

void HeroControls::btn_Move(EnumList::DIR dir) {
    if (dir == EnumList::DIR::Left) asked_[kLeft] = true;
    else if (dir == EnumList::DIR::Right) asked_[kRight] = true;
}

void HeroControls::ApplyMove() {
    // A direction gets a number only on the frame it goes down. Left held since press 1 loses to
    // Right pressed as 2; when Right is let go, Left carries on with its old number.
    for (std::size_t d : {kLeft, kRight})
        if (asked_[d] && !heldLast_[d]) pressedAt_[d] = ++presses_;
    const bool any = asked_[kLeft] || asked_[kRight];
    const bool wasHeld = heldLast_[kLeft] || heldLast_[kRight];
    // From here heldLast_ holds this frame's requests, which is why wasHeld is worked out above
    // and the choice of side below reads heldLast_.
    heldLast_ = asked_;
    asked_ = {};
    if (!any) {
        // True only on the first frame without input, so the hero is stopped once per release and
        // not on every idle frame.
        if (wasHeld) {
            btn_PlayerIdle();
            MoveJostickDir_Init();
        }
        return;
    }
    const bool right = heldLast_[kRight] && (!heldLast_[kLeft] || pressedAt_[kRight] > pressedAt_[kLeft]);
    Step(right ? EnumList::DIR::Right : EnumList::DIR::Left);
}

void HeroControls::Step(EnumList::DIR dir) {
    // Remembered even without a hero; btn_Jump passes it on as the direction of the jump.
    MoveJoystickDir_ = dir;
    UnitPlayer* hero = Hero();
    if (!hero) return;
    const float moved = hero->Move(dir);
    // Move's result is used as a distance without a side, so a step of 0.1 to the left reaches the
    // camera as -0.1.
    manager_.Camera().CameraUpdate(hero->FloorNum, dir == EnumList::DIR::Right ? moved : -moved);
}

void HeroControls::btn_PlayerIdle() {
    UnitPlayer* hero = Hero();
    if (!hero) return;
    const auto state = hero->MainState;
    // Letting go ends just pushing and running; a jump or a climb goes on by itself.
    if (state == EnumList::UNITACTION::push || state == EnumList::UNITACTION::run) hero->MoveStop();
}

void HeroControls::MoveJostickDir_Init() {
    UnitPlayer* hero = Hero();
    if (!hero) return;
    // Without move input the next jump is thus given the side he faces.
    MoveJoystickDir_ = hero->Dir;
    UnitAnimation* animation = hero->sc_UnitAnimation.get();
    if (animation && hero->MainState == EnumList::UNITACTION::climb_ing) animation->Play("climb_ing01", 0, 0.1f);
}

// ---------------------------------------------------------------- the other orders

void HeroControls::btn_Jump() {
    if (Hero() && !PlayerBlocked()) Hero()->OnJump(MoveJoystickDir_);
}

void HeroControls::btn_Down() {
    if (Hero() && !PlayerBlocked()) Hero()->OnDown();  // death is final for the stage
}

// ---------------------------------------------------------------- combat

bool HeroControls::LetGoInstead() {
    UnitPlayer* hero = Hero();
    if (!hero || PlayerBlocked()) return true;
    if (!hero->isHolding()) return false;
    hero->OnDown();
    return true;
}

void HeroControls::btn_GunAttack(EnumList::DIR dir, int weaponBtnNum) {
    if (LetGoInstead()) return;
    manager_.SetWeaponEquip(weaponBtnNum != 0 ? EnumList::EQUIPWEAPON::Gun_1 : EnumList::EQUIPWEAPON::Gun_0);
    Hero()->bBtnAttack = true;
    Hero()->Attack(weaponBtnNum, dir);
}

void HeroControls::btn_Hammer() {
    if (LetGoInstead()) return;
    manager_.SetWeaponEquip(EnumList::EQUIPWEAPON::Hammer);
    Hero()->bBtnAttack = true;
    Hero()->OnHammer();
}

void HeroControls::btn_Item() {
    // No LetGoInstead here: unlike gun and hammer, the item is passed on while he holds a wall or
    // ledge.
    if (!Hero() || PlayerBlocked()) return;
    Hero()->bBtnAttack = true;
    Hero()->OnItem();
}

void HeroControls::btn_Key() {
    if (Hero()) Hero()->TriggerItemAction();
}

void HeroControls::ReleaseControlButtons() {
    for (Ctl_Button* button : rt::FindObjectsOfType<Ctl_Button>()) button->Init();
}

void HeroControls::TutoCtl(int n) {
    // Hiding the attack buttons (n of 0) is obeyed only while the highest stage number is 0;
    // showing them works at every stage.
    if (n == 0 && manager_.GetMaxStageNum() != 0) return;
    // Hidden buttons are looked for too: this is what brings them back.
    for (rt::Scene* scene : {&rt::SceneManager::GetActiveScene(), &rt::SceneManager::GetPersistentScene()})
        for (rt::GameObject* root : scene->GetRootGameObjects())
            for (Ctl_Button* button : root->GetComponentsInChildren<Ctl_Button>(true))
                if (button->Type == EnumList::BTNLIST::btn_Attack) button->gameObject()->SetActive(n != 0);
}

void HeroControls::AttackStop() {
    UnitPlayer* hero = Hero();
    if (!hero) return;
    hero->bBtnAttack = false;
    if (UnitAnimation* animation = hero->sc_UnitAnimation.get()) animation->SetLayerWeight(0.0f);
}
