/*
 * Implements the UnitRoster interface for a stage on top of the manager's hero data and three
 * lists of its own. Callers walk a side by asking its count and then passing indexes below it to
 * the getters. The hero methods take no index, since they work on whichever hero the manager holds
 * at that moment.
 */
#pragma once
// The manager's unit roster: the played hero out of the hero list, the zombies of the stage
// (never listed twice) and the NPCs of each side (listed as often as they are added).
#include "core/UnitRoster.hpp"

class ItemAttach;
class Manager;
class UnitPlayer;

class StageUnitRoster final : public UnitRoster {
public:
    // The manager is kept by reference and not owned, so it must outlive the roster.
    explicit StageUnitRoster(Manager& manager) : manager_(manager) {}

    // A failed choice leaves the manager without a hero, after which the getters that do not test
    // for one must not be called.
    void ChooseHero(int playerNum) override;
    void ShowHeroesAt(const std::vector<rt::Ref<rt::Transform>>& positions) override;
    void HideHeroes() override;
    void PlaceHero(const glm::vec3& position) override;
    void SetWeaponEquip(EnumList::EQUIPWEAPON slot) override;
    void WeaponEquip_Init() override;
    void OnWeaponEquip_Init() override;

    void ZombieList_Init() override;
    void AddZombie(UnitZombie* zombie) override;
    void DelZombie(UnitZombie* zombie) override;
    // Counts entries, empty ones included, so it is the bound for i and not the number of zombies
    // alive.
    int GetZombieCount() const override { return static_cast<int>(ZombieList.size()); }
    UnitZombie* GetZombie(int i) const override;
    glm::vec3 GetZombiePos_Vector2(int i) const override;
    std::array<float, 4> GetZombieCollBoxSize(int i) const override;
    void SlowZombies(float factor) override;

    void NpcList_Init() override;
    void AddNpc(NPCTYPE type, UnitNpc* npc) override;
    void DelNpc(NPCTYPE type, UnitNpc* npc) override;
    UnitNpc* GetNpc(NPCTYPE type, int i) const override;
    int GetNpcCount(NPCTYPE type) const override { return static_cast<int>(NpcList(type).size()); }
    int GetNpcFloorNum(NPCTYPE type, int i) const override;
    int GetNpcBlockNum(NPCTYPE type, int i) const override;
    glm::vec3 GetNpcPos_Vector2(NPCTYPE type, int i) const override;
    std::array<float, 4> GetCollBoxSize(NPCTYPE type, int i) const override;

    glm::vec3 GetPlayerPos() const override;
    int GetPlayerFloorNum() const override;
    int GetPlayerBlockNum() const override;
    std::array<float, 4> GetPlayerCollBoxSize() const override;
    int GetPlayerHpMax() const override;
    bool GetPlayerEnter(float x, float y) const override;
    void PlayerInfo_Init() override;

    rt::Transform* GetPlayerTm() const override;
    int GetPlayerDef() const override;
    float GetPlayerSize_y() const override;
    EnumList::UNITACTION GetPlayerMainState() const override;
    void PlayerOnSpeech() override;
    int GetZombieFloorNum(int i) const override;
    void ZombieElectricDamage(int i, int power, float delay) override;
    rt::Transform* GetNpcTm(NPCTYPE type, int i) const override;
    float GetNpcSize_y(NPCTYPE type, int i) const override;

    // The hero's version tolerates a missing hero; the two below expect a valid index with a unit
    // behind it.
    void Damage(int n, EnumList::DIR dir, bool ignore) override;
    void NpcDamage(NPCTYPE type, int i, int damage, EnumList::DIR dir, bool ignore) override;
    void ZombieDamageKill(int i) override;

    // Holds references, not the zombies themselves: removing an entry does not destroy the unit.
    std::vector<rt::Ref<UnitZombie>> ZombieList;
    // This list serves every side but Enemy, which has the one below.
    std::vector<rt::Ref<UnitNpc>> sc_NpcList;
    std::vector<rt::Ref<UnitNpc>> sc_NpcEnemyList;

private:
    std::vector<rt::Ref<UnitNpc>>& NpcList(NPCTYPE type);
    // The const twin lets the const getters pick a side by the same rule.
    const std::vector<rt::Ref<UnitNpc>>& NpcList(NPCTYPE type) const;
    // Valid once a hero is chosen; test manager_.sc_Player before calling when that is not
    // certain.
    const UnitPlayer& Hero() const;
    // The played hero's weapon models, or null (said once) when the manager has none for him.
    ItemAttach* HeroWeapons();

    Manager& manager_;
    // Lasts as long as the roster, so the warning is not repeated for later stages or heroes it
    // serves.
    bool toldNoWeapons_ = false;
};
