/*
 * Turns the equipped item's numbers into uses spaced by a cool-down. SetItemStat stores the
 * numbers, OnItem spends them, and IE_ItemState ends the wait that OnItem starts. They share
 * bItem: it is set on use and turns further uses away until the coroutine or Init clears it.
 */
#include "units/HeroItem.hpp"

#include "core/Manager.hpp"
#include "core/StageHud.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "platform/time/Waits.hpp"
#include "units/Item_Mine.hpp"
#include "units/UnitPlayer.hpp"
#include "world/PoolManager.hpp"

void HeroItem::Init() {
    // A timer left running would clear bItem partway through a later cool-down.
    unit_.KX_StopCoroutine(co_Item);
    bItem = false;
}

void HeroItem::SetItemStat(int itemNum, const StatArray& stat) {
    ItemType = static_cast<EnumList::ITEMTYPE>(itemNum);
    const bool share = ItemType == EnumList::ITEMTYPE::Heal || ItemType == EnumList::ITEMTYPE::Bullet;
    // Divided, not multiplied by 0.01: 10 percent of 1000 hit points must heal 100, not 99.
    ItemPower_Min = share ? stat[0] / 100.0f : stat[0];
    ItemPower_Max = share ? stat[1] / 100.0f : stat[1];
    ItemTime = stat[2];
    ItemEtc = static_cast<int>(stat[3]);
}

void HeroItem::OnItem() {
    if (bItem) return;
    bItem = true;
    unit_.KX_StopCoroutine(co_Item);
    co_Item = unit_.KX_StartCoroutine(IE_ItemState(false, ItemTime));
    // For Heal and Bullet r is a share: stats of 10 and 10 give 0.1, which heals 100 when Hp is
    // 1000.
    const float r = rt::Random::Range(ItemPower_Min, ItemPower_Max);
    Manager* manager = Manager::Instance();
    switch (ItemType) {
    case EnumList::ITEMTYPE::Bullet: {
        rt::Transform* button = manager->Hud().ItemButton();
        unit_.Guns().FlyReload(button ? button->position() : unit_.ShownPos(), r);
        break;
    }
    case EnumList::ITEMTYPE::Heal:
        unit_.Heal(static_cast<int>(r * static_cast<float>(unit_.Hp)), true);
        break;
    case EnumList::ITEMTYPE::Boom: {
        const glm::vec3 at = unit_.ShownPos();
        // The mine gets both bounds, cut to whole numbers, instead of r.
        if (auto* mine = PoolManager::Instance()->Show_ObjectPool_Obj<Item_Mine>("Item_Mine_0", at))
            mine->ShowMine(static_cast<int>(ItemPower_Min), static_cast<int>(ItemPower_Max), ItemEtc, at);
        break;
    }
    default:
        break;
    }
    manager->Hud().OnItemTimer();
}

rt::Co HeroItem::IE_ItemState(bool state, float delay) {
    co_await rt::WaitForSeconds{delay};
    // A hero inactive when the wait ends keeps bItem set until Init.
    if (!unit_.gameObject()->activeInHierarchy()) co_return;
    bItem = state;
}
