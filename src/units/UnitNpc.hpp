#pragma once
// A survivor or, with bEnemy, a hostile human. It is listed by the manager on its side's list
// while enabled (if there is a manager), and leaves the list it joined.
#include "units/UnitPlayer.hpp"

#include <optional>

class UnitNpc : public UnitPlayer {
public:
    static void Describe(rt::TypeDescription<UnitNpc>& t);

    UnitNpc() { Type = EnumList::UNITTYPE::Npc; }

    bool bEnemy = false;
    bool bNpcInit = false;  // weapon models made
    rt::CoHandle co_FIreDamage;

    // Armor off the hit; an NPC's death is the hero's, and so loses the stage.
    void Damage(int damage, DIR targetDir, bool ignore) override;
    // Burns for power every delay seconds while it lives; a second burn runs beside the first.
    void OnFireDamage(int power, float delay);

    EnumList::NPCTYPE Side() const { return bEnemy ? EnumList::NPCTYPE::Enemy : EnumList::NPCTYPE::Human; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    rt::Co IE_FireDamage(int power, float delay);
    // The first enable makes the weapon models.
    void WeaponModels_Init();
    std::optional<EnumList::NPCTYPE> listedOn_;  // the side it joined at its enable
};
