/*
 * Fills and switches one cell between its owned and not-owned looks. Show sets the picture and
 * level text, then hands over to Init, which Hide also uses, to toggle the widgets and place the
 * cell. Lock only stores state, so a new lock becomes visible at the next Select.
 */
#include "meta/up_Item.hpp"

#include "core/Info.hpp"
#include "core/ui_Text_Localization.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"

#include <string>

namespace {

constexpr int kTextLevel = 28;

void ShowWidget(rt::Behaviour* widget, bool state) {
    if (widget) widget->gameObject()->SetActive(state);
}

}  // namespace

void up_Item::Describe(rt::TypeDescription<up_Item>& t) {
    t.Field("ItemLv", &up_Item::ItemLv)
        .Field("ItemStarUseCount", &up_Item::ItemStarUseCount)
        .Field("ItemImgList", &up_Item::ItemImgList)
        .Field("go_img_Hide", &up_Item::go_img_Hide)
        .Field("ItemBgList", &up_Item::ItemBgList)
        .Field("img_Color", &up_Item::img_Color);
}

up_Item::up_Item()
    : LockSelectBg(Info::GetColor(133.0f, 94.0f, 174.0f)), NoneSelectBg(Info::GetColor(100.0f, 100.0f, 100.0f)) {}

// The placeholder is active exactly when the other widgets are not. Cell 2 lands at x = 240, and a
// hidden cell asks for the colour of item -1 instead of its own number.
void up_Item::Init(int num, bool show) {
    ShowWidget(ItemLv.get(), show);
    ShowWidget(ItemStarUseCount.get(), show);
    ShowWidget(ItemImgList.get(), show);
    ShowWidget(ItemBgList.get(), show);
    rt::SetActive(go_img_Hide, !show);
    transform()->SetLocalPosition({kCellGap * static_cast<float>(num), 0.0f, 0.0f});
    if (img_Color) img_Color->color = Info::GetItemColor(show ? num : -1);
}

void up_Item::Show(int type, int lv, int num) {
    if (ItemImgList) ItemImgList->SetNormalSprite(Info::GetItemImgName(type, num));
    // Levels are stored from 0 but displayed from 1, so lv 0 reads as 1.
    if (ItemLv) ItemLv->text = ui_Text_Localization::GetLocalizationText(kTextLevel) + " " + std::to_string(lv + 1);
    Init(num, true);
}

// The lock outranks the selection: a locked cell keeps LockSelectBg even when select is true.
void up_Item::Select(int btnNum, bool select) {
    if (!ItemBgList) return;
    ItemBgList->color = bLock ? LockSelectBg : select ? Info::GetItemColor(btnNum) : NoneSelectBg;
}

void up_Item::Lock(int type, bool select) {
    bLock = select;
    InvenType = type;
}

void up_Item::SetUseStarCount(int n) {
    if (ItemStarUseCount) ItemStarUseCount->text = std::to_string(n);
}
