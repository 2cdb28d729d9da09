/*
 * Turns the current stage into an NPC's fighting strength and hands it over at each enable.
 * SetStat runs the steps in order: SetInfo reads the base power from the table, Strong_Init raises
 * it by the list, and only then do the setters pass the numbers on. The base values are computed
 * afresh each time, so the bonuses do not pile up when a pooled NPC is used again.
 */
#include "units/UnitNpcInfo.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/UnitInfo.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeDescription.hpp"
#include "units/UnitNpc.hpp"

#include <algorithm>

namespace {

using ZOMBIETYPE = EnumList::ZOMBIETYPE;

constexpr float kShotDelay = 0.3f, kBullets = 200.0f, kShotStun = 0.1f;
constexpr float kHpPerPower = 20.0f;  // hit points per point of the table's top power

}  // namespace

void UnitNpcInfo::OnEnable() {
    if (!sc_UnitNpc) sc_UnitNpc = GetComponent<UnitNpc>();
    // The pools make their NPCs before any stage is known.
    if (Manager::Find()) SetStat();
}

void UnitNpcInfo::SetStat() {
    SetInfo();
    if (!sc_UnitNpc) return;
    sc_UnitNpc->SetNpcState(Attack, Hammer, Jump, Climb);
    sc_UnitNpc->SetGunStat(0, EquipItem.empty() ? 2 : EquipItem[0], GunStat);
    sc_UnitNpc->SetHammerStat(0, HammerStat);
    // This also refills the hit points, so a reused NPC starts with full health.
    sc_UnitNpc->SetArmorStat(0, ArmorStat);
}

void UnitNpcInfo::SetInfo() {
    Manager* manager = Manager::Instance();
    const int lv = manager->GetStageLv();
    const int stage = std::max(manager->GetCurrentStageNum(), 0);
    const auto table = rt::Resources::Load<UnitInfo>("Info/Zombie_Easy");
    // Without a table the stats stay as they are and get no bonus, but SetStat still hands them
    // on.
    if (!table || table->Power.empty()) return;
    const auto power = table->Power[UnitInfo::Row(table->Power.size(), stage)];
    const auto p = static_cast<float>(Info::GetZombieLvPower(lv, static_cast<int>(power.x)));
    const auto q = static_cast<float>(Info::GetZombieLvPower(lv, static_cast<int>(power.y)));
    // The gun's stats are replaced whole; the hammer keeps its elements after the first two.
    GunStat = {p, q, kShotDelay, kBullets, kShotStun};
    HammerStat[0] = p;
    HammerStat[1] = q;
    // Taken from the top power before any bonus: a q of 12 gives 240 hit points, and a later power
    // bonus leaves them alone.
    ArmorStat[0] = q * kHpPerPower;
    ArmorStat[1] = 0.0f;  // no armor
    Strong_Init();
}

void UnitNpcInfo::Strong_Init() {
    // Entries add up, repeats included: Hp_1_5 twice turns 240 into 360 and then 540.
    for (const ZOMBIETYPE type : StrongList) SetStrong(type);
}

void UnitNpcInfo::SetStrong(ZOMBIETYPE type) {
    // The fraction is dropped after each multiplication, so hit points stay whole.
    const auto hp = [this](float mul) { ArmorStat[0] = static_cast<float>(static_cast<int>(ArmorStat[0] * mul)); };
    switch (type) {
    case ZOMBIETYPE::Hp_1_5: return hp(1.5f);
    case ZOMBIETYPE::Hp_2_0: return hp(2.0f);
    case ZOMBIETYPE::Hp_3_0: return hp(3.0f);
    // The bonus is a flat amount, not a factor: 5 turns a power range of 10 to 12 into 15 to 17.
    case ZOMBIETYPE::Power_0_5: return Power_Add(5);
    case ZOMBIETYPE::Power_1_0: return Power_Add(10);
    case ZOMBIETYPE::Power_1_5: return Power_Add(15);
    case ZOMBIETYPE::Power_2_0: return Power_Add(20);
    default: return;
    }
}

void UnitNpcInfo::Power_Add(int value) {
    const auto add = static_cast<float>(value);
    for (StatArray* stat : {&GunStat, &HammerStat}) {
        (*stat)[0] += add;
        (*stat)[1] += add;
    }
}

void UnitNpcInfo::Describe(rt::TypeDescription<UnitNpcInfo>& t) {
    t.Field("sc_UnitNpc", &UnitNpcInfo::sc_UnitNpc)
        .Field("Attack", &UnitNpcInfo::Attack)
        .Field("Hammer", &UnitNpcInfo::Hammer)
        .Field("Jump", &UnitNpcInfo::Jump)
        .Field("Climb", &UnitNpcInfo::Climb)
        .Field("EquipItem", &UnitNpcInfo::EquipItem)
        .Field("GunStat", &UnitNpcInfo::GunStat)
        .Field("HammerStat", &UnitNpcInfo::HammerStat)
        .Field("ArmorStat", &UnitNpcInfo::ArmorStat)
        .Field("StrongList", &UnitNpcInfo::StrongList);
}
