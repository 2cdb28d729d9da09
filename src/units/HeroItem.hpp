#pragma once
// The hero's usable item: mines, a reload of both guns, or a heal, each followed by its cool-down.
#include "core/EnumList.hpp"
#include "core/InGameInfo.hpp"
#include "platform/time/Co.hpp"
#include "platform/time/CoHandle.hpp"

class UnitPlayer;

class HeroItem {
public:
    using StatArray = InGameInfo::StatArray;

    explicit HeroItem(UnitPlayer& unit) : unit_(unit) {}

    bool bItem = false;
    rt::CoHandle co_Item;
    EnumList::ITEMTYPE ItemType = EnumList::ITEMTYPE::None;
    float ItemPower_Min = 1.0f, ItemPower_Max = 1.0f;  // strength; a share of the whole for Heal and Bullet
    float ItemTime = 20.0f;                            // cool-down in seconds
    int ItemEtc = 1;                                   // mines laid by the Boom item

    // The cool-down ends; a new stage begins with the item ready.
    void Init();
    // stat: strength min, strength max (percent for Heal and Bullet), cool-down, mine count.
    void SetItemStat(int itemNum, const StatArray& stat);
    void OnItem();

private:
    rt::Co IE_ItemState(bool state, float delay);

    UnitPlayer& unit_;
};
