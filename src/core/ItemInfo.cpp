/*
 * Registers an item's per-level statistics and their prices with the type description, as pairs of
 * name and member pointer.
 */
#include "core/ItemInfo.hpp"

#include "platform/content/TypeDescription.hpp"

// Power, Speed and Hp prices are registered with an underscore, as in Hp_Price, and the others
// without, as in DefPrice; a name has to be given exactly so. LvUpgread closes the list and has no
// price beside it.
void ItemInfo::Describe(rt::TypeDescription<ItemInfo>& t) {
    t.Field("Power", &ItemInfo::Power)
        .Field("Power_Price", &ItemInfo::Power_Price)
        .Field("Speed", &ItemInfo::Speed)
        .Field("Speed_Price", &ItemInfo::Speed_Price)
        .Field("BulletCount", &ItemInfo::BulletCount)
        .Field("BulletPrice", &ItemInfo::BulletPrice)
        .Field("ShotCount", &ItemInfo::ShotCount)
        .Field("ShotPrice", &ItemInfo::ShotPrice)
        .Field("Magazine", &ItemInfo::Magazine)
        .Field("MagazinePrice", &ItemInfo::MagazinePrice)
        .Field("Hp", &ItemInfo::Hp)
        .Field("Hp_Price", &ItemInfo::Hp_Price)
        .Field("Def", &ItemInfo::Def)
        .Field("DefPrice", &ItemInfo::DefPrice)
        .Field("Extent", &ItemInfo::Extent)
        .Field("ExtentPrice", &ItemInfo::ExtentPrice)
        .Field("Heal", &ItemInfo::Heal)
        .Field("HealPrice", &ItemInfo::HealPrice)
        .Field("Stun", &ItemInfo::Stun)
        .Field("StunPrice", &ItemInfo::StunPrice)
        .Field("Door", &ItemInfo::Door)
        .Field("DoorPrice", &ItemInfo::DoorPrice)
        .Field("LvUpgread", &ItemInfo::LvUpgread);
}
