#pragma once
// The manager's play controls. Keys, pad and on-screen buttons each ask for a move; the frame's
// one move order is taken once all have asked (the manager updates after the buttons): one step a frame
// whatever the sources, and with both directions held the one pressed last wins. Letting go of
// the last move input stops the hero and turns the remembered direction back to where he faces.
#include "core/PlayControls.hpp"

#include <array>
#include <cstdint>

class Manager;
namespace rt::ui {
class Controls;
}
class UnitPlayer;

class HeroControls final : public PlayControls {
public:
    explicit HeroControls(Manager& manager) : manager_(manager) {}

    void DeveloperKeys() override;
    void StageKeys() override;
    void OnSystemPause(bool paused) override;
    void DropMoveOrders() override;

    void btn_Move(EnumList::DIR dir) override;
    void btn_Jump() override;
    void btn_Down() override;
    void btn_PlayerIdle() override;
    void btn_GunAttack(EnumList::DIR dir, int weaponBtnNum) override;
    void btn_Hammer() override;
    void btn_Item() override;
    void btn_Key() override;
    void ReleaseControlButtons() override;
    void AttackStop() override;
    void MoveJostickDir_Init() override;
    void TutoCtl(int n) override;
    EnumList::DIR MoveJoystickDir() const override { return MoveJoystickDir_; }
    void SetMoveJoystickDir(EnumList::DIR dir) override { MoveJoystickDir_ = dir; }

private:
    // Left and right, as indexes into the move orders.
    static constexpr std::size_t kLeft = 0, kRight = 1;

    // The pause control in a stage: resumes an open pause window, else opens it.
    void PauseKey();
    bool PauseOpen() const;
    void PlayKeys();
    // Guns fire while held and stop when let go; hammer, item and key act once a press.
    void CombatKeys(const rt::ui::Controls& controls);
    // Holding on a wall or ledge an attack button lets go instead; true when it did (or he is dead).
    bool LetGoInstead();
    // Takes the frame's one move order, or notices that the last move input was let go.
    void ApplyMove();
    void Step(EnumList::DIR dir);
    UnitPlayer* Hero() const;
    // The hero's main state is death.
    bool PlayerBlocked() const;

    Manager& manager_;
    EnumList::DIR MoveJoystickDir_ = EnumList::DIR::None;
    std::array<bool, 2> asked_{};      // directions asked for this frame
    std::array<bool, 2> heldLast_{};   // directions asked for on the frame before
    std::array<std::uint64_t, 2> pressedAt_{};  // order in which each direction was last pressed
    std::uint64_t presses_ = 0;
};
