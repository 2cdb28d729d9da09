#pragma once
// One cell of the upgrade screen's item row: the item's picture button with its level and the
// stars spent on it, or a placeholder for an item not owned. A gun equipped in the other gun slot
// is locked here: it shows in the lock colour and pressing it shakes that slot's button.
#include "platform/Color.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class GameObject;
template <class T>
class TypeDescription;
namespace ui {
class Button;
class Label;
class Sprite;
}  // namespace ui
}  // namespace rt

class up_Item : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<up_Item>& t);
    static constexpr float kCellGap = 120.0f;

    // ---- designer-set
    rt::Ref<rt::ui::Label> ItemLv;
    rt::Ref<rt::ui::Label> ItemStarUseCount;
    rt::Ref<rt::ui::Button> ItemImgList;  // the item's button, named after the cell's number
    rt::Ref<rt::GameObject> go_img_Hide;  // shown for an item not owned
    rt::Ref<rt::ui::Sprite> ItemBgList;
    rt::Ref<rt::ui::Sprite> img_Color;

    // ---- state
    bool bLock = false;
    int InvenType = 0;  // the slot whose button shakes when the locked cell is pressed
    rt::Color LockSelectBg;
    rt::Color NoneSelectBg;

    up_Item();

    void Init(int num, bool show);
    void Show(int type, int lv, int num);
    void Hide(int num) { Init(num, false); }
    void Select(int btnNum, bool select);
    void Lock(int type, bool select);
    bool GetLock() const { return bLock; }
    int GetLockInvenType() const { return InvenType; }
    void SetUseStarCount(int n);
};
