/*
 * Answers the game's questions about heroes, zombies and NPCs, and passes damage on to them. The
 * played hero, the hero list and the weapon models are read from the manager at each call, while
 * the zombies and NPCs are kept here in lists and addressed by index. The lists are filled from
 * the scene by the Init methods and then kept up by the Add and Del methods. An index holds only
 * until the next removal, and one outside its list makes at() throw.
 */
#include "units/StageUnitRoster.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/StageHud.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/ChrList.hpp"
#include "units/HeroLoadout.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/ItemAttach.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace {

// Takes out one entry at most, so an NPC added twice needs two removals. An item that is not
// listed changes nothing.
template <class T>
void RemoveFirst(std::vector<rt::Ref<T>>& list, const T* item) {
    const auto it = std::find_if(list.begin(), list.end(), [item](const rt::Ref<T>& r) { return r.get() == item; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

// ---------------------------------------------------------------- heroes

void StageUnitRoster::ChooseHero(int playerNum) {
    // Cleared first, so a number past the end of the list leaves no hero rather than the one
    // chosen before.
    manager_.sc_Player = nullptr;
    if (const ChrList* heroes = manager_.sc_ChrList.get(); heroes && playerNum < static_cast<int>(heroes->sc_UnitPlayerList.size()))
        manager_.sc_Player = heroes->sc_UnitPlayerList[static_cast<std::size_t>(playerNum)];
    HideHeroes();
    if (!manager_.sc_Player) spdlog::error("Menu_Init: the hero list has no hero {}", playerNum);
}

// The argument stands where PlaceHero passes the played hero's number; -1 is no hero's index, so
// none is spared.
void StageUnitRoster::HideHeroes() {
    if (manager_.sc_ChrList) manager_.sc_ChrList->NoPlayChr_Hide(-1);
}

// Position i goes to hero i. A gap on either side is logged and skipped so the remaining pairs are
// still placed; heroes beyond the last position are left as they are.
void StageUnitRoster::ShowHeroesAt(const std::vector<rt::Ref<rt::Transform>>& positions) {
    const ChrList* heroes = manager_.sc_ChrList.get();
    const int count = heroes ? static_cast<int>(heroes->sc_UnitPlayerList.size()) : 0;
    for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
        const auto& at = positions[static_cast<std::size_t>(i)];
        UnitPlayer* hero = i < count ? heroes->sc_UnitPlayerList[static_cast<std::size_t>(i)].get() : nullptr;
        if (!at || !hero) {
            spdlog::error("Menu_ChrPos: no hero or no position {}", i);
            continue;
        }
        hero->gameObject()->SetActive(true);
        hero->SetUnitPos(at->position());
        at->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

// The other heroes are hidden even when none is chosen. Init comes last, when the hero already
// stands at his new position.
void StageUnitRoster::PlaceHero(const glm::vec3& position) {
    UnitPlayer* hero = manager_.sc_Player.get();
    if (hero) hero->SetUnitPos(position);
    if (manager_.sc_ChrList) manager_.sc_ChrList->NoPlayChr_Hide(manager_.PlayerNum);
    // A hero who stayed shown since his last stage starts this one afresh.
    if (hero) hero->Init();
}

// A negative PlayerNum turns into a huge index here and fails the size test, so it too ends in
// null. The warning flag is not reset and not kept per hero: after one warning, a lack for another
// hero goes unsaid.
ItemAttach* StageUnitRoster::HeroWeapons() {
    const auto& list = manager_.sc_ItemAttach;
    const auto i = static_cast<std::size_t>(manager_.PlayerNum);
    if (i < list.size() && list[i]) return list[i].get();
    if (!toldNoWeapons_) spdlog::warn("the manager has no weapon models for hero {}", manager_.PlayerNum);
    toldNoWeapons_ = true;
    return nullptr;
}

void StageUnitRoster::SetWeaponEquip(EnumList::EQUIPWEAPON slot) {
    if (ItemAttach* weapons = HeroWeapons()) weapons->SetWeaponEquip(slot);
}

// The equipment is indexed by the slot's enumerator value, so the order of EQUIPWEAPON and of that
// array must agree. Init gets the two guns and the hammer before Gun_1 is put in hand.
void StageUnitRoster::WeaponEquip_Init() {
    using EQUIPWEAPON = EnumList::EQUIPWEAPON;
    ItemAttach* weapons = HeroWeapons();
    if (!weapons) return;
    const auto& equip = manager_.GetItemEquipInfo(manager_.PlayerNum);
    const auto slot = [&equip](EQUIPWEAPON s) { return equip[static_cast<std::size_t>(s)]; };
    weapons->Init(manager_.PlayerNum, slot(EQUIPWEAPON::Gun_0), slot(EQUIPWEAPON::Gun_1), slot(EQUIPWEAPON::Hammer));
    weapons->SetWeaponEquip(EQUIPWEAPON::Gun_1);
}

void StageUnitRoster::OnWeaponEquip_Init() {
    if (ItemAttach* weapons = HeroWeapons()) weapons->OnWeaponEquip_Init();
}

// Needs a chosen hero: it dereferences without a test, and so do the getters that go straight
// through it. Those that may be asked earlier, such as GetPlayerEnter and GetPlayerTm, test
// sc_Player first.
const UnitPlayer& StageUnitRoster::Hero() const { return *manager_.sc_Player; }

// ---------------------------------------------------------------- zombies

void StageUnitRoster::ZombieList_Init() {
    // Starts over from the zombies found in the scene, so entries from before do not linger.
    ZombieList.clear();
    for (UnitZombie* zombie : rt::FindObjectsOfType<UnitZombie>()) ZombieList.emplace_back(zombie);
}

// Loops by index act once per entry, so a double entry would count twice: SlowZombies(0.5) would
// take a speed of 2 down to 0.5 instead of 1.
void StageUnitRoster::AddZombie(UnitZombie* zombie) {
    if (!zombie) return;
    const bool listed = std::any_of(ZombieList.begin(), ZombieList.end(),
                                    [zombie](const rt::Ref<UnitZombie>& r) { return r.get() == zombie; });
    if (!listed) ZombieList.emplace_back(zombie);
}

// The zombies behind the removed one move down a place. A loop that may cause removals should
// therefore run from the back, as TimedCollBox::KillZombies does.
void StageUnitRoster::DelZombie(UnitZombie* zombie) { RemoveFirst(ZombieList, zombie); }

// The entry itself may be empty, so the result needs a null test, which Item_Mine::BoomCheck
// makes. The getters below that use the entry directly need a live zombie at i.
UnitZombie* StageUnitRoster::GetZombie(int i) const { return ZombieList.at(i).get(); }

glm::vec3 StageUnitRoster::GetZombiePos_Vector2(int i) const { return Info::OnPlane(ZombieList.at(i)->transform()->position()); }

std::array<float, 4> StageUnitRoster::GetZombieCollBoxSize(int i) const { return ZombieList.at(i)->GetCollBoxSize(); }

// Works on the current speed, so calls add up: two with 0.5 leave a quarter. Zombies added later
// keep their own speed.
void StageUnitRoster::SlowZombies(float factor) {
    for (const auto& zombie : ZombieList)
        if (zombie) zombie->MoveSpeed *= factor;
}

// ---------------------------------------------------------------- NPCs

std::vector<rt::Ref<UnitNpc>>& StageUnitRoster::NpcList(NPCTYPE type) {
    // Any type other than Enemy means sc_NpcList, so there is no failing case.
    return type == NPCTYPE::Enemy ? sc_NpcEnemyList : sc_NpcList;
}

const std::vector<rt::Ref<UnitNpc>>& StageUnitRoster::NpcList(NPCTYPE type) const {
    return type == NPCTYPE::Enemy ? sc_NpcEnemyList : sc_NpcList;
}

// Both lists are emptied before the scan, as each NPC found is sorted by its own Side().
void StageUnitRoster::NpcList_Init() {
    sc_NpcList.clear();
    sc_NpcEnemyList.clear();
    for (UnitNpc* npc : rt::FindObjectsOfType<UnitNpc>()) NpcList(npc->Side()).emplace_back(npc);
}

// No check for doubles here, unlike AddZombie.
void StageUnitRoster::AddNpc(NPCTYPE type, UnitNpc* npc) {
    if (npc) NpcList(type).emplace_back(npc);
}

// The type must be the one the NPC was added with: the other side's list is not searched.
void StageUnitRoster::DelNpc(NPCTYPE type, UnitNpc* npc) { RemoveFirst(NpcList(type), npc); }

// As with zombies, at() checks the index but not the entry. This returns what is there, even null,
// while the NPC getters that read a member need a live one.
UnitNpc* StageUnitRoster::GetNpc(NPCTYPE type, int i) const { return NpcList(type).at(i).get(); }

int StageUnitRoster::GetNpcFloorNum(NPCTYPE type, int i) const { return NpcList(type).at(i)->FloorNum; }

int StageUnitRoster::GetNpcBlockNum(NPCTYPE type, int i) const { return NpcList(type).at(i)->BlockNum; }

glm::vec3 StageUnitRoster::GetNpcPos_Vector2(NPCTYPE type, int i) const {
    return Info::OnPlane(NpcList(type).at(i)->transform()->position());
}

std::array<float, 4> StageUnitRoster::GetCollBoxSize(NPCTYPE type, int i) const {
    return NpcList(type).at(i)->GetCollBoxSize();
}

// ---------------------------------------------------------------- the played hero

glm::vec3 StageUnitRoster::GetPlayerPos() const { return Hero().transform()->position(); }

int StageUnitRoster::GetPlayerFloorNum() const { return Hero().FloorNum; }

int StageUnitRoster::GetPlayerBlockNum() const { return Hero().BlockNum; }

std::array<float, 4> StageUnitRoster::GetPlayerCollBoxSize() const { return Hero().GetCollBoxSize(); }

int StageUnitRoster::GetPlayerHpMax() const { return Hero().Hp; }

bool StageUnitRoster::GetPlayerEnter(float x, float y) const {
    // Coins and stars ask every step, also before a hero is chosen or after he is gone.
    return manager_.sc_Player && Hero().GetPlayerEnter(x, y);
}

// Without a hero nothing is set up, so the call may come before ChooseHero has succeeded.
void StageUnitRoster::PlayerInfo_Init() {
    if (UnitPlayer* hero = manager_.sc_Player.get()) HeroLoadout::PlayerInfo_Init(*hero, manager_.GetInGameInfo(), manager_.Hud());
}

// ---------------------------------------------------------------- what stage areas ask

rt::Transform* StageUnitRoster::GetPlayerTm() const { return manager_.sc_Player ? Hero().transform() : nullptr; }

int StageUnitRoster::GetPlayerDef() const { return Hero().Def; }

float StageUnitRoster::GetPlayerSize_y() const { return Hero().Size.y; }

EnumList::UNITACTION StageUnitRoster::GetPlayerMainState() const { return Hero().MainState; }

void StageUnitRoster::PlayerOnSpeech() {
    if (UnitPlayer* hero = manager_.sc_Player.get()) hero->OnSpeech();
}

int StageUnitRoster::GetZombieFloorNum(int i) const { return ZombieList.at(i)->FloorNum; }

// An empty entry is passed over, but an index outside the list still throws.
void StageUnitRoster::ZombieElectricDamage(int i, int power, float delay) {
    if (UnitZombie* zombie = GetZombie(i)) zombie->OnElectricDamage(power, delay);
}

rt::Transform* StageUnitRoster::GetNpcTm(NPCTYPE type, int i) const { return NpcList(type).at(i)->transform(); }

float StageUnitRoster::GetNpcSize_y(NPCTYPE type, int i) const { return NpcList(type).at(i)->Size.y; }

// ---------------------------------------------------------------- damage

void StageUnitRoster::Damage(int n, EnumList::DIR dir, bool ignore) {
    // Damage with no hero chosen is dropped, whereas NpcDamage and ZombieDamageKill need a live
    // target at i.
    if (UnitPlayer* hero = manager_.sc_Player.get()) hero->Damage(n, dir, ignore);
}

void StageUnitRoster::NpcDamage(NPCTYPE type, int i, int damage, EnumList::DIR dir, bool ignore) {
    NpcList(type).at(i)->Damage(damage, dir, ignore);
}

// The death may take the zombie out of the list, so i can mean another zombie, or none, once this
// returns.
void StageUnitRoster::ZombieDamageKill(int i) { ZombieList.at(i)->DamageKill(); }
