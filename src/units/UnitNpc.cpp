#include "units/UnitNpc.hpp"

#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Waits.hpp"
#include "world/ItemAttach.hpp"

#include <algorithm>
#include <utility>

void UnitNpc::OnEnable() {
    UnitPlayer::OnEnable();
    Manager* manager = Manager::Find();
    if (!manager) return;
    listedOn_ = Side();
    manager->Units().AddNpc(*listedOn_, this);
    if (!bNpcInit) WeaponModels_Init();
    SetUnitPos(transform()->position());
}

void UnitNpc::WeaponModels_Init() {
    bNpcInit = true;
    ItemAttach* weapons = GetComponent<ItemAttach>();
    if (!weapons) return;
    // Every survivor and gunman carries the rifle and the revolver.
    weapons->Init(0, 2, 1, 1);
    weapons->SetDummyGunEquip(EnumList::EQUIPWEAPON::Gun_0, 2);
}

void UnitNpc::OnDisable() {
    const auto side = std::exchange(listedOn_, std::nullopt);
    if (Manager* manager = Manager::Find(); manager && side) manager->Units().DelNpc(*side, this);
}

// Survivors and hostile humans have their own frame; until then they stand where they are put.
void UnitNpc::Update() { PositionUpdate(); }

void UnitNpc::Damage(int damage, DIR /*targetDir*/, bool /*ignore*/) {
    if (!isLife()) return;
    CurrentHp -= std::max(damage - Def, 0);
    if (!isLife()) Death();
}

void UnitNpc::OnFireDamage(int power, float delay) { co_FIreDamage = KX_StartCoroutine(IE_FireDamage(power, delay)); }

rt::Co UnitNpc::IE_FireDamage(int power, float delay) {
    while (true) {
        co_await rt::WaitForSeconds{delay};
        if (!gameObject()->activeInHierarchy() || !isLife()) co_return;
        Damage(power, Dir, false);
        AttachPoolFx("fx_FireDamage_01");
    }
}

void UnitNpc::Describe(rt::TypeDescription<UnitNpc>& t) {
    t.Base<UnitPlayer>();
    t.Field("bEnemy", &UnitNpc::bEnemy);
    t.Field("bNpcInit", &UnitNpc::bNpcInit);
}
