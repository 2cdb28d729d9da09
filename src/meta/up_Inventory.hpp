#pragma once
// The upgrade screen's row of the items of one equipment type. Pressing an owned item shows its
// bars and the preview; unless it is the gun already in the other gun slot, it is also equipped.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <functional>
#include <vector>

namespace rt {
class GameObject;
template <class T>
class TypeDescription;
}  // namespace rt

class up_Item;
class up_ItemLvInfo;
class up_Manager;

class up_Inventory : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<up_Inventory>& t);
    using ItemEvent = std::function<void(int type, int item)>;

    // ---- designer-set
    rt::Ref<up_Manager> sc_up_Manager;
    std::vector<rt::Ref<up_Item>> ItemList;  // seven cells
    rt::Ref<up_ItemLvInfo> sc_up_ItemLvInfo;

    // ---- state
    int InvenType = 0;
    ItemEvent dg_ClickEvent;
    ItemEvent dg_DummyPlayerActionEvent;

    void Init(ItemEvent clickEvent, ItemEvent dummyActionEvent);
    void Show(int chr, int type, int selectItem);
    void btn_Click(rt::GameObject* go);
    void SetItemUseStar(int chr, int type, int item);
    void HideItemLvInfo();
};
