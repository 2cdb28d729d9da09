#pragma once
// A survivor or, with bEnemy, a hostile human, steered by a few rules instead of buttons: it
// waits until the manager lets NPCs act and the hero comes near, then walks (its way, after the
// hero, or toward its target), hops low bumps and gaps, climbs, and fights: survivors shoot
// zombies, hostile NPCs shoot the hero and survivors. It moves with the hero's own operations.
// A survivor's death loses the stage; a hostile one dies like a foe and the stage goes on.
// It is listed by the manager on its side's list while enabled (if there is a manager).
#include "units/UnitPlayer.hpp"

#include <optional>

class UnitNpc : public UnitPlayer {
public:
    static void Describe(rt::TypeDescription<UnitNpc>& t);
    static constexpr float kFoeDeathTime = 2.0f;  // a dead hostile NPC lies this long, then goes

    UnitNpc() { Type = EnumList::UNITTYPE::Npc; }

    float Sight = 1.0f;
    bool bUpdate = false;    // within its window in front of the hero this frame
    DIR MoveType = DIR::Right;  // Left, Right: keeps walking; Follow: after the hero; None: stands
    bool bEnemy = false;
    // Permissions. They hide the attack in progress (UnitBase::bAttack) and the hammer's cool-down,
    // which keep their meanings under their own owners.
    bool bAttack = true, bHammer = true, bJump = true, bClimb = true;
    bool bNpcInit = false;  // weapon models made
    int sc_HpBar = -1;      // the health bar borrowed from the icons, -1 for none
    float HpAmount = 0.01f;
    float OldPosX = 0.0f;   // x at the last gap check
    float StopDist = 5.0f;  // acts only while its x is below the hero's plus this
    rt::CoHandle co_FIreDamage;
    float RandomAttackDist = 1.0f;  // extra shooting reach, drawn anew at each enable

    void SetNpcState(bool attack, bool hammer, bool jump, bool climb);
    void SetArmorStat(int armorNum, const StatArray& stat) override;
    // Ignored outside its window; armor off the hit.
    void Damage(int damage, DIR targetDir, bool ignore) override;
    void Death() override;
    // Burns for power every delay seconds while it lives; a second burn runs beside the first.
    void OnFireDamage(int power, float delay);
    // A shot at a human on side dir.
    void NpcAttack(DIR dir);

    EnumList::NPCTYPE Side() const { return bEnemy ? EnumList::NPCTYPE::Enemy : EnumList::NPCTYPE::Human; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Whether it is in its window; put away once the hero is far past it.
    bool run_Window();
    UNITACTION run_NpcFront_Check();
    void run_NpcJump_Check();
    void run_Attack();
    float EnemyMove();
    float NpcMove();
    // The knock-back step, then the hero's frame on this NPC.
    void PlayerFrame();
    struct Sighting {
        float nearest = 10.0f;
        DIR side = DIR::Left;
        bool enemy = true;  // a zombie or hostile NPC, not a human
    };
    // Takes a hit tagged `tag` on the layers of mask toward side when it is the nearest yet.
    void Look(const glm::vec3& origin, DIR side, float range, int mask, const char* tag, bool enemy, Sighting& found);
    void OneHit(DIR dir);
    void ui_HpUpdate();
    void HpBarHide();
    void LeaveList();
    rt::Co IE_FireDamage(int power, float delay);
    // The first enable makes the weapon models.
    void WeaponModels_Init();

    std::optional<EnumList::NPCTYPE> listedOn_;  // the side it joined at its enable
};
