#pragma once
// What the player's hands do to the game: the keys, the gamepad and the on-screen buttons turned
// into orders for the hero, the pause window and (with the developer flag) the developer keys.
// The manager forwards its input relays here; the controls live with the hero they drive
// (units/HeroControls).
#include "core/EnumList.hpp"

class PlayControls {
public:
    virtual ~PlayControls() = default;

    // Every frame, before the stage's own work: the developer keys.
    virtual void DeveloperKeys() = 0;
    // Every frame of a stage being played: the pause control, then the frame's one move order,
    // the jump and the other play keys.
    virtual void StageKeys() = 0;
    // The system pausing the game (window minimised, focus lost) opens the pause window in a stage.
    virtual void OnSystemPause(bool paused) = 0;
    // Outside play no move asked for carries over into the next stage.
    virtual void DropMoveOrders() = 0;

    // Asks for a step this frame; whatever asks, the hero takes one step a frame.
    virtual void btn_Move(EnumList::DIR dir) = 0;
    virtual void btn_Jump() = 0;
    virtual void btn_Down() = 0;
    virtual void btn_PlayerIdle() = 0;
    // The combat buttons: holding on a wall or ledge they let go instead; a dead hero does nothing.
    // dir None aims by itself.
    virtual void btn_GunAttack(EnumList::DIR dir, int weaponBtnNum) = 0;
    virtual void btn_Hammer() = 0;
    virtual void btn_Item() = 0;
    virtual void btn_Key() = 0;
    virtual void ReleaseControlButtons() = 0;
    virtual void AttackStop() = 0;
    virtual void MoveJostickDir_Init() = 0;
    // A stage opening with the prologue (n = 0) in a fresh game keeps the attack button away for
    // the tutorial to hand out; any other stage (n = 1) shows it.
    virtual void TutoCtl(int n) = 0;
    // The last horizontal direction the player asked for.
    virtual EnumList::DIR MoveJoystickDir() const = 0;
    virtual void SetMoveJoystickDir(EnumList::DIR dir) = 0;
};
