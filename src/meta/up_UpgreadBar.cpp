/*
 * Shows one stat of one item at two neighbouring upgrade levels and moves that level up or down on
 * a button press. Init copies the item's inventory record and fills the labels from it, so it must
 * run before either button is used. A press changes the level inside the copied record, saves the
 * whole record, then has the manager reload and redraw through ReUpdate. The level lives only in
 * that record, and the price kept by Init is the one the star balance is tested against.
 */
#include "meta/up_UpgreadBar.hpp"

#include "core/FileSaveLoad.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/Stat.hpp"
#include "core/up_ItemLvInfo.hpp"
#include "meta/up_Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"

namespace {

// Groups thousands and shows no decimals, so 1234 reads "1,234".
std::string Number(float value) { return rt::FormatNumber(static_cast<double>(value), "#,##0"); }

std::string Range(float x, float y) { return Number(x) + " ~ " + Number(y); }

using rt::ui::SetText;

}  // namespace

// Only the designer-set members are registered; the item keys, the price and the record are
// run-time state that Init fills. UpgreadTypeNum is in both groups, and Init overwrites the
// designer's value.
void up_UpgreadBar::Describe(rt::TypeDescription<up_UpgreadBar>& t) {
    t.Field("sc_up_Manager", &up_UpgreadBar::sc_up_Manager)
        .Field("UpgreadTypeNum", &up_UpgreadBar::UpgreadTypeNum)
        .Field("Label_CurrentLv", &up_UpgreadBar::Label_CurrentLv)
        .Field("Label_CurrentValue", &up_UpgreadBar::Label_CurrentValue)
        .Field("Label_NextLv", &up_UpgreadBar::Label_NextLv)
        .Field("Label_NextValue", &up_UpgreadBar::Label_NextValue)
        .Field("Label_Price", &up_UpgreadBar::Label_Price)
        .Field("Label_UpgreadName", &up_UpgreadBar::Label_UpgreadName)
        .Field("img_UpgreadIcon", &up_UpgreadBar::img_UpgreadIcon)
        .Field("go_Fx", &up_UpgreadBar::go_Fx)
        .Field("go_btn_Upgread", &up_UpgreadBar::go_btn_Upgread);
}

void up_UpgreadBar::Init(int chr, int type, int item, int itemLv, int upgreadNum) {
    ChrNum = chr;
    InvenType = type;
    ItemNum = item;
    UpgreadTypeNum = upgreadNum;
    ItemData = Manager::Instance()->GetInventory(chr, type, item);
    // UpgradeLevel indexes ItemData by UpgreadTypeNum + 2, so both must be set before this line.
    const int u = UpgradeLevel();
    // The upgrade level is added on top of the item level. With itemLv 2 and u 3, the current
    // value is taken at stat level 5 and the next one at 6, while both use the base stats of item
    // level 2.
    SetText(Label_CurrentValue, GetStatText(type, upgreadNum, item, itemLv, itemLv + u));
    SetText(Label_NextValue, GetStatText(type, upgreadNum, item, itemLv, itemLv + u + 1));
    Price = Stat::GetPrice(type, item, upgreadNum, u);
    SetText(Label_Price, rt::FormatNumber(Price, "#,##0"));
    // Levels are stored from 0 but shown from 1: a stored 3 reads "4 : " here and "5 : " for the
    // next step.
    SetText(Label_CurrentLv, std::to_string(u + 1) + " : ");
    SetText(Label_NextLv, std::to_string(u + 2) + " : ");
    SetText(Label_UpgreadName, Info::GetItemTypeName(type, upgreadNum, item));
    if (img_UpgreadIcon) img_UpgreadIcon->spriteName = Info::GetItemTypeImgName(type, upgreadNum, item);
    UpgreadBtnHide();
}

std::string up_UpgreadBar::GetStatText(int type, int upgreadType, int item, int itemLv, int statUpLv) {
    // Zeroed first, so an entry the base lookup leaves alone adds nothing to the sum.
    up_ItemLvInfo::StatArray base{};
    up_ItemLvInfo::GetBaseStatToItemLvStat(type, item, itemLv, base);
    switch (type) {
        case 0:
        case 1:
            if (upgreadType == 0) {
                const glm::vec2 p = Stat::GetGunPower(item, statUpLv);
                return Range(p.x + base[0], p.y + base[1]);
            }
            // The slot in the base array depends on the item type: the second stat reads slot 3
            // for types 0 and 1, slot 1 for type 2 and slot 4 for type 3.
            return upgreadType == 1 ? Number(base[3] + static_cast<float>(Stat::GetGunBulletCount(item, statUpLv))) : "";
        case 2:
            if (upgreadType == 0) return Number(base[0] + static_cast<float>(Stat::GetArmorHp(item, statUpLv)));
            return upgreadType == 1 ? Number(base[1] + static_cast<float>(Stat::GetArmorDef(item, statUpLv))) : "";
        case 3:
            if (upgreadType == 0) {
                const glm::vec2 p = Stat::GetHammerPower(item, statUpLv);
                return Range(p.x + base[0], p.y + base[1]);
            }
            return upgreadType == 1 ? Number(base[4] + static_cast<float>(Stat::GetHammerDoorPower(item, statUpLv))) : "";
        // The base stats are not added for this type. Items 0 and 1 show one percentage, item 2 a
        // range, and other items or a second stat give an empty text.
        case 4: {
            if (upgreadType != 0) return "";
            const glm::vec2 p = Stat::GetItemPower(item, statUpLv);
            if (item == 0 || item == 1) return Number(p.x) + " %";
            return item == 2 ? Range(p.x, p.y) : "";
        }
        default: return "";
    }
}

void up_UpgreadBar::btn_Up() {
    if (!sc_up_Manager) return;
    // The balance is counted from the saved progress, not from what the screen last showed.
    sc_up_Manager->Star_Update();
    // Having exactly the price is enough. A refused press only shakes the star display; nothing is
    // saved or redrawn.
    if (sc_up_Manager->GetAvailableStar() < Price || UpgradeLevel() >= Stat::MaxLv) {
        sc_up_Manager->Shake_Star(EnumList::CAMERASHAKE::strong);
        return;
    }
    Sound::Instance()->Play(Sound::SOUNDMENU::Upgread);
    ++UpgradeLevel();
    SaveRecord();
    // Taken before ReUpdate redraws the bars, so the star animation uses the place where the price
    // label stood when the button was pressed.
    const glm::vec3 pricePos = PricePos();
    ReUpdate();
    sc_up_Manager->Shake_Star(EnumList::CAMERASHAKE::middle);
    sc_up_Manager->ShowMoveStar(true, pricePos);
    sc_up_Manager->ui_EquipItemStat_Update();
    if (go_Fx) go_Fx->Restart();
}

void up_UpgreadBar::btn_Down() {
    // Level 0 has no step to give back, and stopping here keeps the stored level from going
    // negative.
    if (!sc_up_Manager || UpgradeLevel() <= 0) return;
    --UpgradeLevel();
    SaveRecord();
    const glm::vec3 pricePos = PricePos();
    ReUpdate();
    sc_up_Manager->Shake_Star(EnumList::CAMERASHAKE::middle);
    sc_up_Manager->ShowMoveStar(false, pricePos);
    sc_up_Manager->ui_EquipItemStat_Update();
}

// The tutorial's button goes through the same checks as a normal press. The tutorial flag is saved
// before the press, and step 2 is requested whether or not the upgrade was accepted.
void up_UpgreadBar::Tuto_btn_Up(rt::GameObject* go) {
    rt::SetActive(go, false);
    FileSaveLoad::SetTuto(EnumList::TUTOLIST::Upgread_End, true);
    btn_Up();
    if (sc_up_Manager) sc_up_Manager->Tuto_Show(2);
}

// The stars spent are counted from this one record, so the step and its price are one write.
void up_UpgreadBar::SaveRecord() const {
    FileSaveLoad::Save_Inventory(ChrNum, InvenType, ItemNum, Info::GetArrayToString(ItemData));
}

glm::vec3 up_UpgreadBar::PricePos() const { return Label_Price ? Label_Price->transform()->position() : transform()->position(); }

// Needs sc_up_Manager, which both buttons test before calling. The inventory is reloaded first,
// because the star count and the bars that follow are meant to reflect the record just saved.
void up_UpgreadBar::ReUpdate() {
    gameObject()->Restart();
    Manager::Instance()->Load_Inventory();
    sc_up_Manager->Star_Update();
    sc_up_Manager->ShowItmeUpgreadBar(InvenType, ItemNum);
    sc_up_Manager->SetItemUseStar(ChrNum, InvenType, ItemNum);
    sc_up_Manager->btn_SelectItemEvent(InvenType, ItemNum);
}

void up_UpgreadBar::UpgreadBtnHide() {
    for (const auto& mark : go_btn_Upgread) rt::SetActive(mark, false);
}
