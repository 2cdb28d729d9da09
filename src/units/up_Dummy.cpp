/*
 * Runs the equipment preview: it borrows a hero and zombies from the object pools, dresses and
 * poses them for the chosen item, and gives them up when disabled. SetUp gathers the actors and
 * builds the weapon models, then applies the current choice; later choices arrive through the
 * listener and go to Show. Show sets the statistics first and the pose and weapon second. While
 * enabled, the preview also lends its own markers and zombies to the shared Manager, and OnDisable
 * has to hand these back.
 */
#include "units/up_Dummy.hpp"

#include "core/FloatingIcons.hpp"
#include "core/InGameInfo.hpp"
#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "meta/up_DamagePlotter.hpp"
#include "meta/up_Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "units/DummyPlayer.hpp"
#include "units/DummyZombie.hpp"
#include "world/ItemAttach.hpp"
#include "world/PoolManager.hpp"

#include <utility>

namespace {

using EQUIPWEAPON = EnumList::EQUIPWEAPON;

EQUIPWEAPON ActionOf(up_Dummy::POSELIST pose) {
    switch (pose) {
    case up_Dummy::POSELIST::Gun: return EQUIPWEAPON::Gun_0;
    case up_Dummy::POSELIST::Armor: return EQUIPWEAPON::Armor;
    case up_Dummy::POSELIST::Hammer: return EQUIPWEAPON::Hammer;
    case up_Dummy::POSELIST::Item: return EQUIPWEAPON::Item;
    case up_Dummy::POSELIST::Idle: break;
    }
    return EQUIPWEAPON::None;
}

}  // namespace

void up_Dummy::Describe(rt::TypeDescription<up_Dummy>& t) {
    t.Field("tm_PosList", &up_Dummy::tm_PosList)
        .Field("tm_ZombiePosList", &up_Dummy::tm_ZombiePosList)
        .Field("sc_IconList", &up_Dummy::sc_IconList)
        .Field("sc_DamagePlotter", &up_Dummy::sc_DamagePlotter)
        .Field("sc_Up_Manager", &up_Dummy::sc_Up_Manager);
}

// ---------------------------------------------------------------- life cycle

void up_Dummy::OnEnable() {
    Manager* manager = Manager::Instance();
    // The swap is skipped when the manager already uses the preview's markers; otherwise
    // stageIcons_ would hold those and the stage's own could not be restored.
    if (sc_IconList && manager->sc_IconList.get() != sc_IconList.get()) {
        stageIcons_ = manager->sc_IconList;
        manager->sc_IconList = sc_IconList;
        sc_IconList->Init();
    }
    // The first setup is left to Start. Later enables do it here, since OnDisable has let the
    // actors go.
    if (started_) SetUp();
}

void up_Dummy::Start() {
    started_ = true;
    SetUp();
}

void up_Dummy::OnDisable() {
    // The actors go back to their pools; the stage's markers are the manager's again.
    ZombieHide();
    // The actors outlive this use of the preview, so their links back to it are cut before the
    // lists are emptied. ZombieHide had to come earlier because it walks go_DummyZombie.
    for (const auto& zombie : sc_DummyZombie)
        if (zombie) zombie->sc_up_Manager.reset();
    if (sc_DummyPlayer) {
        sc_DummyPlayer->gameObject()->SetActive(false);
        sc_DummyPlayer->sc_up_Manager.reset();
    }
    sc_DummyPlayer.reset();
    go_DummyZombie.clear();
    sc_DummyZombie.clear();
    if (sc_DamagePlotter) sc_DamagePlotter->HidePlotter();
    Manager* manager = Manager::Find();
    // The markers are given back only if the manager still holds the preview's; a list put there
    // by someone else since then is left alone.
    if (manager && sc_IconList && manager->sc_IconList.get() == sc_IconList.get()) {
        manager->sc_IconList = stageIcons_;
        manager->Units().ZombieList_Init();
    }
}

void up_Dummy::SetUp() {
    // SetPlayer comes first because it also finds sc_ItemAttach, which the weapon setup below
    // depends on.
    SetPlayer();
    SetZombie();
    if (sc_ItemAttach) {
        Manager* manager = Manager::Instance();
        sc_ItemAttach->Init(0, manager->GetItemEquipInfo(EQUIPWEAPON::Gun_0), manager->GetItemEquipInfo(EQUIPWEAPON::Gun_1),
                            manager->GetItemEquipInfo(EQUIPWEAPON::Hammer));
        // Clearing Equip makes the next call take effect even if Gun_1 was already set. That call
        // leaves Equip at something other than None, without which SetDummyGunEquip would do
        // nothing.
        sc_ItemAttach->OnWeaponEquip_Init();
        sc_ItemAttach->SetWeaponEquip(EQUIPWEAPON::Gun_1);
    }
    ZombiePos_Update(pose_);
    ListenToScreen();
    // A negative type means nothing is chosen yet, and the preview keeps its present pose.
    if (sc_Up_Manager && sc_Up_Manager->SelectType() >= 0) Show(sc_Up_Manager->SelectType(), sc_Up_Manager->SelectItem());
}

void up_Dummy::ListenToScreen() {
    if (!sc_Up_Manager) sc_Up_Manager = rt::FindObjectOfType<up_Manager>();
    // The exchange marks the listener as added, so repeated setups do not add a second one. With
    // no screen found the flag stays false and the next setup tries again.
    if (!sc_Up_Manager || std::exchange(listening_, true)) return;
    rt::Ref<up_Dummy> self(this);
    sc_Up_Manager->AddSelectListener([self](int type, int item) {
        // A hidden preview ignores the choice; SetUp reads the current one when it is shown again.
        if (self && self->gameObject()->activeInHierarchy()) self->Show(type, item);
    });
}

void up_Dummy::Show(int type, int item) {
    // The order matters: SetPlayerItem may have to fetch the hero, which puts him in the Idle
    // pose, and SetType then sets the right one.
    SetPlayerItem(type, item);
    SetType(type, item);
}

void up_Dummy::Update() {
    if (!bDummyEffect || !sc_DummyPlayer) return;
    DummyEffectShowTime += rt::Time::deltaTime();
    // The effect first appears about 1.5 seconds after the choice, as SetPlayerItem zeroes the
    // timer, and then repeats.
    if (DummyEffectShowTime <= kDummyEffectTime) return;
    DummyEffectShowTime = 0.0f;
    PoolManager::Instance()->Show_ObjectPool(DummyEffectName, sc_DummyPlayer->ShownPos());
}

// ---------------------------------------------------------------- the actors

void up_Dummy::SetPlayer() {
    if (sc_DummyPlayer) return;
    rt::GameObject* go = PoolManager::Instance()->Show_ObjectPool_Go("Dummy_Chr01", glm::vec3(0.0f));
    if (!go) return;
    sc_DummyPlayer = go->GetComponent<DummyPlayer>();
    sc_ItemAttach = go->GetComponent<ItemAttach>();
    if (!sc_DummyPlayer) return;
    // Taken for this preview, he comes to life.
    sc_DummyPlayer->sc_up_Manager = this;
    // Switching him off and on lets his enabling code run with sc_up_Manager already set.
    go->SetActive(false);
    go->SetActive(true);
    PlayerPos_Update(POSELIST::Idle);
}

void up_Dummy::SetZombie() {
    go_DummyZombie.resize(kZombies);
    sc_DummyZombie.resize(kZombies);
    for (int k = 0; k < kZombies; ++k) {
        // Filled slots are kept and empty ones tried again, so this can be called on every pose
        // change.
        if (sc_DummyZombie[static_cast<std::size_t>(k)]) continue;
        rt::GameObject* go = PoolManager::Instance()->Show_ObjectPool_Go("Dummy_Zombie", Stand(POSELIST::Idle) ? Stand(POSELIST::Idle)->position() : glm::vec3(0.0f));
        if (!go) continue;
        go_DummyZombie[static_cast<std::size_t>(k)] = go;
        DummyZombie* zombie = go->GetComponent<DummyZombie>();
        sc_DummyZombie[static_cast<std::size_t>(k)] = zombie;
        if (zombie) zombie->sc_up_Manager = this;
        // Out of sight until a pose places it.
        go->SetActive(false);
    }
    UnitRoster& roster = Manager::Instance()->Units();
    roster.ZombieList_Init();
    for (const auto& zombie : sc_DummyZombie)
        if (zombie) roster.AddZombie(zombie.get());
}

void up_Dummy::SetPlayerItem(int type, int item) {
    SetPlayer();
    if (!sc_DummyPlayer) return;
    const InGameInfo& info = Manager::Instance()->GetInGameInfo();
    switch (type) {
    case 0:
    // Both gun types load slot 0, the one gun the dummy demonstrates; the type still selects which
    // statistics are read.
    case 1: sc_DummyPlayer->SetGunStat(0, item, info.GetChr0_GunStat(type, item)); break;
    case 2: sc_DummyPlayer->SetArmorStat(item, info.GetChr0_ArmorStat(item)); break;
    case 3: sc_DummyPlayer->SetHammerStat(item, info.GetChr0_HammerStat(item)); break;
    default: break;
    }
    bDummyEffect = type == 4 && item == 0;
    DummyEffectName = bDummyEffect ? "fx_Heal01" : "";
    DummyEffectShowTime = 0.0f;
}

void up_Dummy::SetType(int type, int item) {
    switch (type) {
    case 0:
    case 1:
        SetType(POSELIST::Gun);
        if (sc_ItemAttach) sc_ItemAttach->SetDummyGunEquip(EQUIPWEAPON::Gun_0, item);
        break;
    case 2:
        SetType(POSELIST::Armor);
        // No model has index -1, so this hides every gun, and the hammer with them.
        if (sc_ItemAttach) sc_ItemAttach->SetDummyGunEquip(EQUIPWEAPON::Gun_0, -1);
        break;
    case 3:
        SetType(POSELIST::Hammer);
        if (sc_ItemAttach) sc_ItemAttach->SetDummyGunEquip(EQUIPWEAPON::Hammer, 0);
        break;
    default:
        SetType(POSELIST::Idle);
        if (sc_ItemAttach) sc_ItemAttach->SetDummyGunEquip(EQUIPWEAPON::Gun_0, -1);
        break;
    }
}

void up_Dummy::SetType(POSELIST pose) {
    PlayerPos_Update(pose);
    ZombiePos_Update(pose);
}

rt::Transform* up_Dummy::Stand(POSELIST pose) const {
    const auto i = static_cast<std::size_t>(ToInt(pose));
    // Null when the list is too short for the pose; callers must check. PlayerPos_Update then
    // leaves the hero where he stands.
    return i < tm_PosList.size() ? tm_PosList[i].get() : nullptr;
}

void up_Dummy::PlayerPos_Update(POSELIST pose) {
    pose_ = pose;
    if (!sc_DummyPlayer) return;
    sc_DummyPlayer->ActionType(ActionOf(pose));
    if (rt::Transform* stand = Stand(pose)) sc_DummyPlayer->SetUnitPos(stand->position());
    sc_DummyPlayer->SetDIr(EnumList::DIR::Right);
    PlayerZombie_Check();
}

void up_Dummy::ZombiePos_Update(POSELIST pose) {
    ZombieHide();
    // Poses other than Gun and Hammer get an index past the end, which leaves spots null and all
    // zombies hidden.
    const std::size_t group = pose == POSELIST::Gun ? 0 : pose == POSELIST::Hammer ? 1 : tm_ZombiePosList.size();
    rt::Transform* spots = group < tm_ZombiePosList.size() ? tm_ZombiePosList[group].get() : nullptr;
    // The shorter of spots and zombies decides: with three spots, zombies 0 to 2 appear and 3 and
    // 4 stay hidden.
    for (int k = 0; spots && k < spots->childCount() && k < static_cast<int>(sc_DummyZombie.size()); ++k) {
        DummyZombie* zombie = sc_DummyZombie[static_cast<std::size_t>(k)].get();
        if (!zombie) continue;
        const glm::vec3 spot = spots->GetChild(k)->position();
        const float heroX = sc_DummyPlayer ? sc_DummyPlayer->UnitPos.x : spot.x;
        zombie->gameObject()->SetActive(true);
        // Each zombie faces the hero: with him at x 2, one at x 5 looks left and one at x 0 looks
        // right. Without a hero they look left.
        zombie->SetHome(spot, spot.x < heroX ? EnumList::DIR::Right : EnumList::DIR::Left);
    }
    PlayerZombie_Check();
}

void up_Dummy::PlayerZombie_Check() {
    // The zombies are put in the roster before the hero's Near() is updated, so that update comes
    // after any replacements.
    SetZombie();
    if (!sc_DummyPlayer) return;
    sc_DummyPlayer->SetUnitPos(sc_DummyPlayer->transform()->position());
    sc_DummyPlayer->Near().Update(*sc_DummyPlayer, false);
}

void up_Dummy::ZombieHide() {
    for (const auto& go : go_DummyZombie)
        if (go) go->SetActive(false);
}
