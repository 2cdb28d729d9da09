/*
 * Runs an electric floor at the physics step. Enabling it fixes the rectangle, the floor number
 * and the hero's damage; each FixedUpdate then counts DamageTime down, looks for the key and tests
 * the hero and the zombies against that rectangle. Only the hero's side waits for DamageTime.
 */
#include "world/Trigger_Damage.hpp"

#include "core/BoxArea.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "world/PoolManager.hpp"
#include "world/TriggerBase.hpp"

void Trigger_Damage::Awake() { Tm = transform(); }

void Trigger_Damage::OnEnable() {
    TriggerBase::Area_Make(Coll_DamageArea.get(), *this, StartPos, EndPos);
    DamageTime = 0.0f;
    Manager* manager = Manager::Instance();
    // With armor 5 and most health 105, Power is 5 + 31 = 36, since the cast drops the fraction of
    // 31.5. It is not worked out again until the next enabling; without a hero the value it had
    // stays.
    if (manager->sc_Player)
        Power = manager->Units().GetPlayerDef() + static_cast<int>(static_cast<float>(manager->GetPlayerHpMax()) * kHpShare);
    FloorNum = Info::GetFloorNum(Tm->position().y);
}

void Trigger_Damage::FixedUpdate() {
    DamageTime -= rt::Time::deltaTime();
    if (Manager::Instance()->GetItemKey(EnumList::TRIGGERITEMKEY::Electric) > 0) gameObject()->SetActive(false);
    HurtHero();
    ShockZombies();
}

void Trigger_Damage::HurtHero() {
    Manager* manager = Manager::Instance();
    if (!manager->sc_Player || manager->GetPlayerFloorNum() != FloorNum) return;
    const glm::vec3 hero = manager->GetPlayerPos_Vector2();
    // DamageTime goes on falling while he is outside, so stepping in can hurt at once. A hurt sets
    // it to 0.01: a following step of 0.02 takes it to -0.01, and he is hurt again.
    if (!BoxArea::Contains(StartPos, EndPos, hero.x, hero.y) || DamageTime >= 0.0f) return;
    manager->Damage(Power, EnumList::DIR::Right, true);
    PoolManager::Instance()->Show_ObjectPool(Fx_DamageName, manager->GetPlayerPos());
    DamageTime = kHurtEvery;
}

void Trigger_Damage::ShockZombies() {
    UnitRoster& units = Manager::Instance()->Units();
    for (int i = 0; i < units.GetZombieCount(); ++i) {
        // The floor number is asked for only once the slot is known to hold a zombie.
        if (!units.GetZombie(i) || units.GetZombieFloorNum(i) != FloorNum) continue;
        const glm::vec3 at = units.GetZombiePos_Vector2(i);
        if (BoxArea::Contains(StartPos, EndPos, at.x, at.y)) units.ZombieElectricDamage(i, 0, kZombieStun);
    }
}

void Trigger_Damage::Describe(rt::TypeDescription<Trigger_Damage>& t) {
    t.Field("Type", &Trigger_Damage::Type)
        .Field("Coll_DamageArea", &Trigger_Damage::Coll_DamageArea)
        .Field("Fx_DamageName", &Trigger_Damage::Fx_DamageName)
        .Field("Power", &Trigger_Damage::Power)
        .Field("StartPos", &Trigger_Damage::StartPos)
        .Field("EndPos", &Trigger_Damage::EndPos)
        .Field("DamageTime", &Trigger_Damage::DamageTime)
        .Field("FloorNum", &Trigger_Damage::FloorNum)
        .Required("Coll_DamageArea");
}
