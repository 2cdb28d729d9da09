/*
 * Opening an equipment slot goes through SetUpgreadType, whether a type button, the first hint or
 * the map's shield request asked for it; it shows the bars and the item list, announces the item
 * and highlights the button. Slots are read through EquipNum, which points into the store and
 * reads as empty until EquipInit has run. The item list reports back through the two callbacks
 * handed over in Start. Star totals are cached by Star_Update, so they go stale until it runs
 * again after a change.
 */
#include "meta/up_Manager.hpp"

#include "core/FileSaveLoad.hpp"
#include "core/InGameInfo.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/csKey.hpp"
#include "meta/MoveStar.hpp"
#include "meta/up_Inventory.hpp"
#include "meta/up_Reset.hpp"
#include "meta/up_UpgreadBar.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/ui/AtNumber.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"

#include <spdlog/spdlog.h>

#include <string>

namespace {

using EQUIPWEAPON = EnumList::EQUIPWEAPON;
using TUTOLIST = EnumList::TUTOLIST;

// Slot numbers as BarsOf uses them: 0 and 1 are the guns, 2 the armor, 3 the hammer and 4 the
// usable item.
constexpr int kArmorType = 2;
constexpr int kItemType = 4;
constexpr float kBarDelay = 0.2f;
constexpr float kCoverSeconds = 1.0f;
constexpr float kStarFlightSpeed = 2.0f;


void SetLabelShown(const std::vector<rt::Ref<rt::ui::Label>>& labels, int i, bool state) {
    if (rt::ui::Label* label = rt::At(labels, i)) label->gameObject()->SetActive(state);
}

}  // namespace

void up_Manager::Describe(rt::TypeDescription<up_Manager>& t) {
    t.Field("tm_UpgreadTypeBtnList", &up_Manager::tm_UpgreadTypeBtnList)
        .Field("sc_up_Inventroy", &up_Manager::sc_up_Inventroy)
        .Field("go_UpgreadBarList", &up_Manager::go_UpgreadBarList)
        .Field("sc_UpgreadBar_Armor", &up_Manager::sc_UpgreadBar_Armor)
        .Field("sc_UpgreadBar_Gun", &up_Manager::sc_UpgreadBar_Gun)
        .Field("sc_UpgreadBar_Hammer", &up_Manager::sc_UpgreadBar_Hammer)
        .Field("sc_UpgreadBar_Item", &up_Manager::sc_UpgreadBar_Item)
        .Field("img_ItemColor", &up_Manager::img_ItemColor)
        .Field("tm_Star", &up_Manager::tm_Star)
        .Field("Label_StarCount", &up_Manager::Label_StarCount)
        .Field("tm_ChrPosList", &up_Manager::tm_ChrPosList)
        .Field("sc_MoveStar", &up_Manager::sc_MoveStar)
        .Field("go_ScreenHide", &up_Manager::go_ScreenHide)
        .Field("Label_EquipItemStat0_List", &up_Manager::Label_EquipItemStat0_List)
        .Field("Label_EquipItemStat1_List", &up_Manager::Label_EquipItemStat1_List)
        .Field("sc_up_Reset", &up_Manager::sc_up_Reset)
        .Field("Tuto_Upgread", &up_Manager::Tuto_Upgread);
}

// The order matters. EquipInit comes before anything that reads a slot, and EquipItemNull_Check
// comes before the button, colour and stat updates so that they draw the repaired loadout.
// FromMap_Check is last because it may open the armor slot, and the highlight skips buttons not
// yet enabled by InvenTypeBtnActive_Update.
void up_Manager::Start() {
    HideMoveStar();
    Star_Update();
    EquipInit();
    HideUpgreadBarList();
    HideInventory();
    if (sc_up_Inventroy)
        sc_up_Inventroy->Init([this](int type, int item) { ShowItmeUpgreadBar(type, item); },
                              [this](int type, int item) { btn_SelectItemEvent(type, item); });
    OnChrPosReset();
    EquipItemNull_Check();
    InvenTypeBtnActive_Update();
    ItemColor_Update();
    ui_EquipItemStat_Update();
    if (sc_up_Reset) sc_up_Reset->btn_Close();
    Tuto_Upgread_Check();
    if (Manager::Instance()->GetMaxStageNum() <= 2) FileSaveLoad::SetTuto(TUTOLIST::Upgread_Start, true);
    FromMap_Check();
}

void up_Manager::FromMap_Check() {
    // Whatever the gacha brought is seen now: the map's alarm goes.
    csKey::SetInt(csKey::ALRAM_UPGREAD, 0);
    // The map's shield button asks for the armor.
    if (csKey::GetInt(csKey::PP_SHIELD) != 1) return;
    // The request is cleared before it is served, so the armor opens once and not on each later
    // visit.
    csKey::SetInt(csKey::PP_SHIELD, 0);
    SetUpgreadType(kArmorType);
}

// Keeps the shakes started by Shake_Star and Shake_ItemTypeBtn moving; both use this one shaker.
void up_Manager::Update() { sc_ObjectShake.run_CameraShake(); }

// ---------------------------------------------------------------- types and items

void up_Manager::SetUpgreadType(int n) {
    // An empty slot holds -1 and is refused here, before any sound or change to the screen.
    if (n < 0 || n >= Info::EquipCount || GetEquipItem(n) < 0) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    ShowItmeUpgreadBar(n, GetEquipItem(n));
    ShowInventory(SelectChr, n);
    btn_SelectItemEvent(n, GetEquipItem(n));
    InvenTypeBtnSelectColor(n);
    HideMoveStar();
}

// The slot number is taken from the button object's name; a name that yields no number is ignored.
// The button's Restart runs even when SetUpgreadType then refuses the slot.
void up_Manager::btn_UpgreadType(rt::GameObject* go) {
    const auto n = go ? rt::ui::AtNumber(go->name()) : std::nullopt;
    if (!n) return;
    go->Restart();
    SetUpgreadType(*n);
}

// There is no case for 1, the second gun slot: callers must map the type with GunShared first.
// Null means the type has no bars.
up_Manager::Bars* up_Manager::BarsOf(int type) {
    switch (type) {
        case 0: return &sc_UpgreadBar_Gun;
        case 2: return &sc_UpgreadBar_Armor;
        case 3: return &sc_UpgreadBar_Hammer;
        case kItemType: return &sc_UpgreadBar_Item;
        default: return nullptr;
    }
}

void up_Manager::ShowItmeUpgreadBar(int type, int item) {
    type = InGameInfo::GunShared(type);
    Bars* bars = BarsOf(type);
    if (!bars) return;
    // All groups go off first, so the bars of the type opened before do not stay beside the new
    // ones.
    HideUpgreadBarList();
    Manager* manager = Manager::Instance();
    manager->GameObjectActive(rt::At(go_UpgreadBarList, type), true, kBarDelay);
    const int itemLv = manager->GetInventory(SelectChr, type, item)[0];
    // A usable item has one upgradable stat and the other types two. Bars from index shown onwards
    // are switched off and left without Init.
    const int shown = type == kItemType ? 1 : 2;
    for (int k = 0; k < static_cast<int>(bars->size()); ++k) {
        up_UpgreadBar* bar = rt::At(*bars, k);
        if (!bar) continue;
        bar->gameObject()->SetActive(k < shown);
        if (k < shown) bar->Init(SelectChr, type, item, itemLv, k);
    }
}

void up_Manager::ShowInventory(int chr, int type) {
    if (!sc_up_Inventroy) return;
    sc_up_Inventroy->Show(chr, type, GetEquipItem(type));
    sc_up_Inventroy->gameObject()->SetActive(true);
}

void up_Manager::HideInventory() {
    if (sc_up_Inventroy) sc_up_Inventroy->gameObject()->SetActive(false);
}

void up_Manager::HideUpgreadBarList() {
    for (const auto& group : go_UpgreadBarList) rt::SetActive(group, false);
}

int up_Manager::GetEquipItem(int type) const {
    if (!EquipNum || type < 0 || type >= Info::EquipCount) return -1;
    return (*EquipNum)[static_cast<std::size_t>(type)];
}

// EquipNum points at the store's own array, so the change is made on a copy and handed to
// SetItemEquipInfo; writing through the pointer would bypass that call. The same copy is then
// saved, which keeps the file and the store equal.
void up_Manager::SetEquipItem(int type, int item) {
    if (!EquipNum || type < 0 || type >= Info::EquipCount) return;
    InGameInfo::EquipArray equip = *EquipNum;
    equip[static_cast<std::size_t>(type)] = item;
    // Through the store, so the stage's statistics follow the new loadout.
    Manager::Instance()->SetItemEquipInfo(SelectChr, equip);
    FileSaveLoad::Save_EquipInfo(SelectChr, Info::GetArrayToString(equip));
}

void up_Manager::EquipInit() { EquipNum = &Manager::Instance()->GetItemEquipInfo(SelectChr); }

// Searches outwards from item, testing the lower neighbour first, so a tie goes to the lower
// number. With item 3 of 5 the order is 2, 4, 1, 0. The item itself is not tested, and -1 means
// nothing else of the type is owned.
int up_Manager::NearestOwned(int type, int item) const {
    Manager* manager = Manager::Instance();
    const int count = Info::GetInvenItemCount(type);
    for (int d = 1; d < count; ++d)
        for (int candidate : {item - d, item + d})
            if (candidate >= 0 && candidate < count && manager->GetInventory(SelectChr, InGameInfo::GunShared(type), candidate)[0] >= 0)
                return candidate;
    return -1;
}

// Works on the caller's array and saves nothing; the result tells the caller whether a save is
// needed. A level below 0 marks an item as not owned.
bool up_Manager::WornNotOwned_Fix(InGameInfo::EquipArray& info) const {
    Manager* manager = Manager::Instance();
    bool changed = false;
    for (int t = 0; t < Info::EquipCount; ++t) {
        int& item = info[static_cast<std::size_t>(t)];
        if (item < 0 || manager->GetInventory(SelectChr, InGameInfo::GunShared(t), item)[0] >= 0) continue;
        const int worn = item;
        // The second gun and the usable item may be empty, so they drop to -1 and
        // EquipItemNull_Check tries to refill them. The other slots take the nearest owned item.
        item = t == 1 || t == kItemType ? -1 : NearestOwned(t, worn);
        spdlog::warn("equipment slot {}: item {} is not owned; {} is worn instead", t, worn, item);
        changed = true;
    }
    return changed;
}

// Repairs come first, because a slot emptied by WornNotOwned_Fix can then be filled by the
// defaults below: gun 1 for the second gun slot, and usable item 1, or else 0, for the last. All
// changes gather in one copy, which is stored and saved once, or not at all when nothing changed.
void up_Manager::EquipItemNull_Check() {
    Manager* manager = Manager::Instance();
    InGameInfo::EquipArray info = manager->GetItemEquipInfo(SelectChr);
    const auto owned = [&](int type, int item) { return manager->GetInventory(SelectChr, type, item)[0] >= 0; };
    bool changed = WornNotOwned_Fix(info);
    if (info[1] < 0 && owned(0, 1)) {
        info[1] = 1;
        changed = true;
    }
    if (info[kItemType] < 0) {
        if (owned(kItemType, 1)) info[kItemType] = 1;
        else if (owned(kItemType, 0)) info[kItemType] = 0;
        // Still -1 here means neither usable item is owned, which by itself is no reason to save.
        changed = changed || info[kItemType] >= 0;
    }
    if (!changed) return;
    manager->SetItemEquipInfo(SelectChr, info);
    FileSaveLoad::Save_EquipInfo(SelectChr, Info::GetArrayToString(info));
}

rt::GameObject* up_Manager::TypeButton(int type) const {
    rt::Transform* slot = rt::At(tm_UpgreadTypeBtnList, type);
    return slot && slot->childCount() > 0 ? slot->GetChild(0)->gameObject() : nullptr;
}

// Also resets the colour of filled slots, so a highlight set by InvenTypeBtnSelectColor is lost
// until that is called again.
void up_Manager::InvenTypeBtnActive_Update() {
    for (int t = 0; t < static_cast<int>(tm_UpgreadTypeBtnList.size()); ++t) {
        rt::GameObject* go = TypeButton(t);
        auto* button = go ? go->GetComponent<rt::ui::Button>() : nullptr;
        if (!button) continue;
        const bool empty = GetEquipItem(t) < 0;
        button->SetNormalSprite(empty ? "ui_lock01" : Info::GetItemImgName(t, GetEquipItem(t)));
        button->SetDefaultColor(empty ? Info::GetColor(135.0f, 135.0f, 135.0f) : rt::Color{});
        button->SetIsEnabled(!empty);
        SetLabelShown(Label_EquipItemStat0_List, t, !empty);
        SetLabelShown(Label_EquipItemStat1_List, t, !empty);
    }
}

// Disabled buttons are passed over so that an empty slot keeps its locked look. A number n that
// matches no slot dims all the enabled ones.
void up_Manager::InvenTypeBtnSelectColor(int n) {
    for (int t = 0; t < static_cast<int>(tm_UpgreadTypeBtnList.size()); ++t) {
        rt::GameObject* go = TypeButton(t);
        auto* button = go ? go->GetComponent<rt::ui::Button>() : nullptr;
        if (!button || !button->isEnabled()) continue;
        button->SetDefaultColor(t == n ? Info::GetColor(255.0f, 232.0f, 135.0f) : Info::GetColor(135.0f, 135.0f, 135.0f));
    }
}

void up_Manager::ItemColor_Update() {
    for (int i = 0; i < static_cast<int>(img_ItemColor.size()); ++i)
        if (rt::ui::Sprite* stripe = rt::At(img_ItemColor, i)) stripe->color = Info::GetItemColor(GetEquipItem(i));
}

// Element 0 of the record is the item's level, and elements 2 and 3 are the steps added to it for
// the first and second stat. A level of 3 with 2 in element 2 passes 3 and 5 for the first stat.
void up_Manager::ui_EquipItemStat_Update() {
    Manager* manager = Manager::Instance();
    for (int t = 0; t < Info::EquipCount; ++t) {
        const int item = GetEquipItem(t);
        const auto r = manager->GetInventory(0, InGameInfo::GunShared(t), item);
        if (rt::ui::Label* label = rt::At(Label_EquipItemStat0_List, t))
            label->text = up_UpgreadBar::GetStatText(t, 0, item, r[0], r[0] + r[2]);
        if (rt::ui::Label* label = rt::At(Label_EquipItemStat1_List, t))
            label->text = up_UpgreadBar::GetStatText(t, 1, item, r[0], r[0] + r[3]);
    }
}

void up_Manager::SetItemUseStar(int chr, int type, int item) {
    if (sc_up_Inventroy) sc_up_Inventroy->SetItemUseStar(chr, type, item);
}

// ---------------------------------------------------------------- stars

void up_Manager::Star_Update() {
    Manager* manager = Manager::Instance();
    UseStar = manager->GetUseStarCount_Total(SelectChr);
    TotalStar = manager->GetStageStarTotal(SelectChr);
    if (!Label_StarCount) return;
    std::string text = rt::FormatNumber(GetAvailableStar(), "#,##0") + " / " + rt::FormatNumber(TotalStar, "#,##0");
    if (const int extra = manager->GetExtStar().Value(); extra > 0) text += "(" + std::to_string(extra) + ")";
    Label_StarCount->text = std::move(text);
}

void up_Manager::Shake_Star(EnumList::CAMERASHAKE power) { sc_ObjectShake.OnCameraShake_UI(power, true, tm_Star.get()); }

void up_Manager::Shake_ItemTypeBtn(EnumList::CAMERASHAKE power, int type) {
    sc_ObjectShake.OnCameraShake_UI(power, true, rt::At(tm_UpgreadTypeBtnList, type));
}

glm::vec3 up_Manager::StarPos() const { return tm_Star ? tm_Star->position() : transform()->position(); }

// With bIn the star flies from the counter to pos, otherwise from pos to the counter. The stars
// are used in turn: with three of them the calls take 0, 1, 2 and then 0 again, even if that one
// is still flying.
void up_Manager::ShowMoveStar(bool bIn, const glm::vec3& pos) {
    MoveStar* star = rt::At(sc_MoveStar, MoveStarNum);
    if (!star) return;
    star->SetMove(0, kStarFlightSpeed, bIn ? StarPos() : pos, bIn ? pos : StarPos());
    MoveStarNum = (MoveStarNum + 1) % static_cast<int>(sc_MoveStar.size());
}

void up_Manager::HideMoveStar() {
    for (const auto& star : sc_MoveStar)
        if (star) star->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- the preview

void up_Manager::btn_SelectItemEvent(int type, int item) {
    selectType_ = type;
    selectItem_ = item;
    // A copy: a listener may add another.
    const std::vector<SelectListener> listeners = selectListeners_;
    // A listener added during this loop is first called at the next selection, and adding one does
    // not replay the current choice.
    for (const auto& listener : listeners) listener(type, item);
}

// Before a type is opened this is a default record. The second gun slot is looked up in the shared
// gun inventory.
InGameInfo::InventoryRecord up_Manager::SelectRecord() const {
    if (selectType_ < 0) return {};
    return Manager::Instance()->GetInventory(SelectChr, InGameInfo::GunShared(selectType_), selectItem_);
}

// ---------------------------------------------------------------- reset, leaving, hints

void up_Manager::btn_StarReset() {
    if (!sc_up_Reset) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    // The popup keeps this callback after the call returns, so it holds a Ref and tests it instead
    // of capturing a bare this.
    sc_up_Reset->Open([screen = rt::Ref<up_Manager>(this)] {
        if (screen) screen->OnStarReset();
    });
}

// Runs after the popup has saved the cleared levels. Load_Inventory must come before the star
// count and the stat texts, which would otherwise still show the old levels. The bars stay hidden
// until a slot is opened again and they are set up anew.
void up_Manager::OnStarReset() {
    HideUpgreadBarList();
    HideInventory();
    Manager* manager = Manager::Instance();
    if (go_ScreenHide) {
        go_ScreenHide->SetActive(true);
        manager->GameObjectActive(go_ScreenHide.get(), false, kCoverSeconds);
    }
    OnChrPosReset();
    if (sc_up_Inventroy) sc_up_Inventroy->HideItemLvInfo();
    manager->Load_Inventory();
    Star_Update();
    ui_EquipItemStat_Update();
    // The same item is announced again because its levels have changed, so listeners can redraw;
    // with no type opened yet there is nothing to announce.
    if (selectType_ >= 0) btn_SelectItemEvent(selectType_, selectItem_);
}

void up_Manager::OnChrPosReset() {
    if (!tm_ChrPosList.empty()) Manager::Instance()->Menu_ChrPos({tm_ChrPosList.front()});
}

void up_Manager::btn_GoMenu() {
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    Manager* manager = Manager::Instance();
    // The time scale goes back to normal before leaving, so the next screen does not inherit a
    // changed one.
    manager->OnTimeScale(1.0f);
    manager->btn_GoMenu();
}

// The hints are marked as done as soon as the first is shown, so leaving halfway does not bring
// them back on the next visit.
void up_Manager::Tuto_Upgread_Check() {
    for (const auto& hint : Tuto_Upgread) rt::SetActive(hint, false);
    if (FileSaveLoad::GetTuto(TUTOLIST::Upgread_End)) return;
    Tuto_Show(0);
    FileSaveLoad::SetTuto(TUTOLIST::Upgread_End, true);
}

// Shows hint n and hides the others; a number outside the list hides them all.
void up_Manager::Tuto_Show(int n) {
    for (int i = 0; i < static_cast<int>(Tuto_Upgread.size()); ++i) rt::SetActive(rt::At(Tuto_Upgread, i), i == n);
}

void up_Manager::Tuto_Upgread_btn0() {
    Tuto_Show(1);
    SetUpgreadType(0);
}

void up_Manager::Tuto_Upgread_GoMap() { Tuto_Show(2); }
