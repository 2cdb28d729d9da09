#pragma once
// The hero of the upgrade screen's preview: a hero unit that demonstrates the chosen equipment
// on the practice zombies with the hero's own combat, without a player. His guns fire without
// end (an empty gun is refilled at once), his hammer swings over and over, an armor that heals or
// reloads counts down to its next bonus over his head, and the hammer's heal and reload bonuses
// show there as they come. Parked in his pool he does nothing: he comes to life only once a preview
// has taken him.
#include "core/EnumList.hpp"
#include "units/UnitPlayer.hpp"

class up_DamagePlotter;
class up_Dummy;

class DummyPlayer : public UnitPlayer {
public:
    using EQUIPWEAPON = EnumList::EQUIPWEAPON;
    static void Describe(rt::TypeDescription<DummyPlayer>& t);
    static constexpr float kSwingPause = 0.2f;  // between one hammer cool-down's end and the next swing

    float AttackLoop_Time = 0.0f;  // time since the last shot or swing
    int WeaponNum = 0;             // the gun button he fires
    int DummyHammerGunLoadAmount = 0;
    float ArmorTime = 0.0f;
    rt::Ref<up_Dummy> sc_up_Manager;  // the preview that placed him
    EQUIPWEAPON ActionNum = EQUIPWEAPON::None;

    // What he demonstrates from now on: a gun slot, the armor, the hammer, the item or nothing.
    void ActionType(EQUIPWEAPON type);
    void SetWeaponNum(int n) { WeaponNum = n; }
    // The preview in the loaded scenes, when he has none yet.
    void FindManager();
    // A practice zombie takes the hit, is knocked back and shows the stun; it never falls.
    void HammerAttack(UnitZombie& zombie, int power) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void run_Gun();
    void run_Armor();
    void run_Hammer();
    // The bonus of the Bullet and Heal hammers, over him as it comes.
    void HammerBonus();
    up_DamagePlotter* Plotter() const;
};
