/*
 * Fills the cells for one equipment type and turns a press into a preview and, where allowed, an
 * equip. Show has to come first, as it sets the InvenType that btn_Click checks and acts on.
 * Records are read through GunShared, since both gun slots draw on one inventory, while equipping
 * uses the slot's own type.
 */
#include "meta/up_Inventory.hpp"

#include "core/InGameInfo.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/up_ItemLvInfo.hpp"
#include "meta/up_Item.hpp"
#include "meta/up_Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/AtNumber.hpp"

void up_Inventory::Describe(rt::TypeDescription<up_Inventory>& t) {
    t.Field("sc_up_Manager", &up_Inventory::sc_up_Manager)
        .Field("ItemList", &up_Inventory::ItemList)
        .Field("sc_up_ItemLvInfo", &up_Inventory::sc_up_ItemLvInfo);
}

void up_Inventory::Init(ItemEvent clickEvent, ItemEvent dummyActionEvent) {
    dg_ClickEvent = std::move(clickEvent);
    dg_DummyPlayerActionEvent = std::move(dummyActionEvent);
    HideItemLvInfo();
}

void up_Inventory::HideItemLvInfo() {
    if (sc_up_ItemLvInfo) sc_up_ItemLvInfo->Hide();
}

void up_Inventory::Show(int chr, int type, int selectItem) {
    InvenType = type;
    Manager* manager = Manager::Instance();
    const int count = Info::GetInvenItemCount(type);
    const int shared = InGameInfo::GunShared(type);
    for (int index = 0; index < static_cast<int>(ItemList.size()); ++index) {
        up_Item* cell = rt::At(ItemList, index);
        if (!cell) continue;
        cell->gameObject()->SetActive(index < count);
        if (index >= count) continue;
        const auto record = manager->GetInventory(chr, shared, index);
        if (record[0] < 0) {
            // Ends the work on an unowned cell: it gets no lock, level or stars, and the info bars
            // are not opened for it even if it is selectItem.
            cell->Init(index, false);
            continue;
        }
        // When slot 1 is shown and slot 0 has gun 3 equipped, cell 3 is locked with 0, the type
        // whose button btn_Click shakes. Types other than the two gun slots get no lock.
        const int other = type == 0 ? 1 : 0;
        if (type == 0 || type == 1)
            cell->Lock(other, sc_up_Manager && index == sc_up_Manager->GetEquipItem(other));
        else
            cell->Lock(type, false);
        cell->Show(type, record[0], index);
        cell->Select(index, selectItem == index);
        SetItemUseStar(chr, shared, index);
        if (index == selectItem && sc_up_ItemLvInfo) sc_up_ItemLvInfo->InfoOpen(shared, selectItem, record[0]);
    }
}

void up_Inventory::btn_Click(rt::GameObject* go) {
    // The item is the number read from the pressed object's name, so renaming a button changes or
    // breaks what it selects.
    const auto number = go ? rt::ui::AtNumber(go->name()) : std::nullopt;
    if (!number || *number < 0 || *number >= Info::GetInvenItemCount(InvenType)) return;
    const int item = *number;
    up_Item* cell = rt::At(ItemList, item);
    Manager* manager = Manager::Instance();
    // Only an owned item has a button; a press that reaches a hidden one does nothing.
    if (!cell || manager->GetInventory(manager->GetPlayerNum(), InGameInfo::GunShared(InvenType), item)[0] < 0) return;
    go->Restart();
    // Both callbacks run before the lock test, so a gun held in the other slot can be previewed
    // though not equipped.
    if (dg_ClickEvent) dg_ClickEvent(InvenType, item);
    if (dg_DummyPlayerActionEvent) dg_DummyPlayerActionEvent(InvenType, item);
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    if (cell->GetLock()) {
        if (sc_up_Manager) sc_up_Manager->Shake_ItemTypeBtn(EnumList::CAMERASHAKE::strong, cell->GetLockInvenType());
        return;
    }
    if (sc_up_Manager) {
        sc_up_Manager->SetEquipItem(InvenType, item);
        sc_up_Manager->InvenTypeBtnActive_Update();
        sc_up_Manager->InvenTypeBtnSelectColor(InvenType);
        sc_up_Manager->ItemColor_Update();
        sc_up_Manager->ui_EquipItemStat_Update();
    }
    for (int index = 0; index < static_cast<int>(ItemList.size()); ++index)
        if (up_Item* other = rt::At(ItemList, index)) other->Select(index, index == item);
    // Read again here, after the callbacks and the equip calls, instead of reusing the level
    // tested at the top.
    const auto record = manager->GetInventory(manager->GetPlayerNum(), InGameInfo::GunShared(InvenType), item);
    if (sc_up_ItemLvInfo) sc_up_ItemLvInfo->InfoOpen(InGameInfo::GunShared(InvenType), item, record[0]);
}

// Here type is the inventory, as Show passes it, so both gun slots come in as the shared one.
void up_Inventory::SetItemUseStar(int chr, int type, int item) {
    if (up_Item* cell = rt::At(ItemList, item)) cell->SetUseStarCount(Manager::Instance()->GetUseStarCount(chr, type, item));
}
