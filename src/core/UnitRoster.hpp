#pragma once
// The units of the loaded stage as the rest of the game asks for them: the played hero, the
// zombies, and the NPCs of each side. The manager forwards its unit operations here; the roster
// itself lives with the units (units/StageUnitRoster), since only there are the units known.
#include "core/EnumList.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

#include <array>
#include <vector>

class UnitNpc;
class UnitZombie;

namespace rt {
class Transform;
}

class UnitRoster {
public:
    using NPCTYPE = EnumList::NPCTYPE;
    virtual ~UnitRoster() = default;

    // ---- the heroes
    // Hero playerNum of the hero list becomes the played one; every hero is hidden.
    virtual void ChooseHero(int playerNum) = 0;
    // Hero i is shown at positions[i] on the map; each position's rotation is reset.
    virtual void ShowHeroesAt(const std::vector<rt::Ref<rt::Transform>>& positions) = 0;
    // Every hero model is hidden: off a stage none is playing.
    virtual void HideHeroes() = 0;
    // The played hero stands at position, alone, and starts the stage afresh.
    virtual void PlaceHero(const glm::vec3& position) = 0;
    // The played hero's weapon models: the slot's weapon in hand; built anew from the equipment;
    // the next switch applies whatever it asks for.
    virtual void SetWeaponEquip(EnumList::EQUIPWEAPON slot) = 0;
    virtual void WeaponEquip_Init() = 0;
    virtual void OnWeaponEquip_Init() = 0;

    // ---- zombies
    virtual void ZombieList_Init() = 0;
    virtual void AddZombie(UnitZombie* zombie) = 0;
    virtual void DelZombie(UnitZombie* zombie) = 0;
    virtual int GetZombieCount() const = 0;
    // Zombie i of the list; null for an entry whose zombie is gone.
    virtual UnitZombie* GetZombie(int i) const = 0;
    virtual glm::vec3 GetZombiePos_Vector2(int i) const = 0;
    virtual std::array<float, 4> GetZombieCollBoxSize(int i) const = 0;
    // Every zombie's move speed is multiplied by factor.
    virtual void SlowZombies(float factor) = 0;

    // ---- NPCs
    virtual void NpcList_Init() = 0;
    virtual void AddNpc(NPCTYPE type, UnitNpc* npc) = 0;
    virtual void DelNpc(NPCTYPE type, UnitNpc* npc) = 0;
    virtual UnitNpc* GetNpc(NPCTYPE type, int i) const = 0;
    virtual int GetNpcCount(NPCTYPE type) const = 0;
    virtual int GetNpcFloorNum(NPCTYPE type, int i) const = 0;
    virtual int GetNpcBlockNum(NPCTYPE type, int i) const = 0;
    virtual glm::vec3 GetNpcPos_Vector2(NPCTYPE type, int i) const = 0;
    virtual std::array<float, 4> GetCollBoxSize(NPCTYPE type, int i) const = 0;

    // ---- the played hero
    virtual glm::vec3 GetPlayerPos() const = 0;
    virtual int GetPlayerFloorNum() const = 0;
    virtual int GetPlayerBlockNum() const = 0;
    virtual std::array<float, 4> GetPlayerCollBoxSize() const = 0;
    virtual int GetPlayerHpMax() const = 0;
    virtual bool GetPlayerEnter(float x, float y) const = 0;
    // The played character's computed equipment statistics go to the hero as a stage begins.
    virtual void PlayerInfo_Init() = 0;

    // ---- what stage areas ask of the units they watch (indexes are below the matching count)
    virtual rt::Transform* GetPlayerTm() const = 0;
    virtual int GetPlayerDef() const = 0;
    virtual float GetPlayerSize_y() const = 0;  // body height: where a bubble sits over him
    virtual EnumList::UNITACTION GetPlayerMainState() const = 0;
    // The hero says something: his speech animation, if he is free for it.
    virtual void PlayerOnSpeech() = 0;
    virtual int GetZombieFloorNum(int i) const = 0;
    // A shock that stuns zombie i for `delay` seconds, with `power` damage.
    virtual void ZombieElectricDamage(int i, int power, float delay) = 0;
    virtual rt::Transform* GetNpcTm(NPCTYPE type, int i) const = 0;
    virtual float GetNpcSize_y(NPCTYPE type, int i) const = 0;

    // ---- damage (indexes are below the matching count)
    // A hit of n on the played hero from the side dir; ignore bypasses his short invulnerability.
    virtual void Damage(int n, EnumList::DIR dir, bool ignore) = 0;
    virtual void NpcDamage(NPCTYPE type, int i, int damage, EnumList::DIR dir, bool ignore) = 0;
    virtual void ZombieDamageKill(int i) = 0;
};
