/*
 * Reads the equipped number of each slot, brings it into range through Valid, and passes that
 * number with its statistics to the hero. The HUD timers are set last, from the same corrected
 * hammer and item numbers.
 */
#include "units/HeroLoadout.hpp"

#include "core/Info.hpp"
#include "core/InGameInfo.hpp"
#include "core/StageHud.hpp"
#include "core/Stat.hpp"
#include "units/UnitPlayer.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

namespace {
using SLOT = EnumList::EQUIPWEAPON;
}

int HeroLoadout::Valid(int type, int number, bool emptyAllowed) {
    if (emptyAllowed && number == -1) return -1;
    // With 5 items, 7 becomes 4, and a -1 that is not allowed becomes 0. The type needs at least
    // one item, since std::clamp requires an upper bound no lower than 0.
    const int valid = std::clamp(number, 0, Info::GetInvenItemCount(type) - 1);
    static std::array<bool, Info::EquipCount> told{};
    if (valid != number && !std::exchange(told.at(static_cast<std::size_t>(type)), true))
        spdlog::warn("equipment slot {} holds item {}, which does not exist: item {} is used", type, number, valid);
    return valid;
}

void HeroLoadout::PlayerInfo_Init(UnitPlayer& hero, const InGameInfo& info, StageHud& hud) {
    const InGameInfo::EquipArray& equip = info.Chr0_itemEquipInfo;
    const auto slot = [&](SLOT s, bool emptyAllowed) {
        const int type = ToInt(s);
        return Valid(type, equip.at(static_cast<std::size_t>(type)), emptyAllowed);
    };
    hero.SetGunStat(0, slot(SLOT::Gun_0, false), info.GetChr0_GunStat(0, slot(SLOT::Gun_0, false)));
    // With no second gun, SetGunStat is not called for index 1.
    if (const int gun1 = slot(SLOT::Gun_1, true); gun1 != -1) hero.SetGunStat(1, gun1, info.GetChr0_GunStat(1, gun1));
    const int hammer = slot(SLOT::Hammer, false);
    hero.SetHammerStat(hammer, info.GetChr0_HammerStat(hammer));
    const int armor = slot(SLOT::Armor, false);
    hero.SetArmorStat(armor, info.GetChr0_ArmorStat(armor));
    const int item = slot(SLOT::Item, true);
    const InGameInfo::StatArray itemStat = info.GetChr0_ItemStat(item);
    hero.SetItemStat(item, itemStat);
    hud.OnHammerTimer_Init(Stat::GetHammerDelay(hammer));
    // Entry 2 is also what HeroItem takes as ItemTime, so display and cool-down agree.
    hud.OnItemTimer_Init(itemStat[2]);
}
