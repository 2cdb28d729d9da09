/*
 * Opens one pull from a stored prize sequence. Show resets the popup, moves the prize index on,
 * settles which prize is given, hands the gain to gacha_ShowItemBar and starts the coroutine that
 * waits before the reveal. The bar then calls back through its three events to shake the popup and
 * to show or hide the buttons, while Update runs the shake each frame.
 */
#include "meta/gacha_Menu.hpp"

#include "core/FileSaveLoad.hpp"
#include "core/InGameInfo.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "meta/gacha_CashExp.hpp"
#include "meta/gacha_ShowItemBar.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/text/Format.hpp"
#include "platform/time/Random.hpp"
#include "platform/time/Waits.hpp"
#include "platform/ui/widgets/Label.hpp"

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;
using EQUIPWEAPON = EnumList::EQUIPWEAPON;

constexpr int kGunPrize = 1;
constexpr int kItemPrize = 4;
constexpr int kEarlyItemStages = 9;  // before stage 10 a usable item is never item 0
constexpr float kRevealShake = 10.0f;
constexpr float kRevealShakeSeconds = 0.5f;
constexpr float kLevelShake = 5.0f;
constexpr float kLevelShakeSeconds = 0.3f;

// A negative first field marks an item not owned yet.
bool Owned(int chr, int invenType, int item) { return Manager::Instance()->GetInventory(chr, invenType, item)[0] >= 0; }

}  // namespace

void gacha_Menu::Describe(rt::TypeDescription<gacha_Menu>& t) {
    t.Field("sc_gacha_ShowItemBar", &gacha_Menu::sc_gacha_ShowItemBar)
        .Field("go_btn_Exit", &gacha_Menu::go_btn_Exit)
        .Field("go_fx_Show", &gacha_Menu::go_fx_Show)
        .Field("go_NewItem", &gacha_Menu::go_NewItem)
        .Field("go_img_ScreenBox", &gacha_Menu::go_img_ScreenBox)
        .Field("go_GachaBox", &gacha_Menu::go_GachaBox)
        .Field("go_UpgreadBar2", &gacha_Menu::go_UpgreadBar2)
        .Field("go_Alram_CubeLack", &gacha_Menu::go_Alram_CubeLack)
        .Field("Label_MoneyCount", &gacha_Menu::Label_MoneyCount);
}

void gacha_Menu::Show() {
    Manager* manager = Manager::Instance();
    const int chr = manager->GetPlayerNum();
    rt::ui::SetText(Label_MoneyCount, rt::FormatNumber(manager->GetBaseInfo(BASEINFOTYPE::Money_0), "#,##0"));
    gacha_ShowItemBar* bar = sc_gacha_ShowItemBar.get();
    if (bar) {
        bar->ui_CashCount_Update();
        if (bar->sc_gacha_CashExp) bar->sc_gacha_CashExp->Hide();
        bar->Hide();
    }
    rt::SetActive(go_fx_Show, false);
    rt::SetActive(go_btn_Exit, false);
    NewItemActive(false);
    rt::SetActive(go_Alram_CubeLack, false);
    gameObject()->SetActive(true);
    rt::SetActive(go_img_ScreenBox, true);

    // The prize index moves on now, and the prize is stored with the pull's payment.
    const int num = manager->GetBaseInfo(BASEINFOTYPE::GachaNum);
    // An index without a stored prize falls back to item 0 of type 1.
    const GachaPrize prize = manager->GetGachaInfo(num).value_or(GachaPrize{kGunPrize, 0});
    // The index wraps after the last prize: 98 moves to 99, and 99 goes back to 0.
    manager->SetBaseInfo(BASEINFOTYPE::GachaNum, num < kLastPrize ? num + 1 : 0);
    int type = prize.invenType;
    int item = prize.itemNum;
    // The stored item number is replaced by a random one from 1 up while the highest stage is 9 or
    // less. FirstPrize runs later and can still override it.
    if (type == kItemPrize && manager->GetMaxStageNum() <= kEarlyItemStages)
        item = rt::Random::Range(1, Info::GetInvenItemCount(kItemPrize));

    gacha_ShowItemBar::Records records;
    // May rewrite type and item, so it has to run before the record lookup and before anything is
    // shown for the prize.
    const bool firstPrize = FirstPrize(chr, type, item, records);
    rt::SetActive(go_UpgreadBar2, type != kItemPrize);
    // The record is read and stored under the type GunShared returns, while the reveal is still
    // given the prize's own type.
    const int invenType = InGameInfo::GunShared(type);
    // Read before StoreGain, so the bar can start from the state the item had before this pull.
    const InGameInfo::InventoryRecord before = manager->GetInventory(chr, invenType, item);
    if (firstPrize || before[0] < 0) NewItemActive(true);

    if (bar) {
        // The bar keeps these callbacks, so they hold a Ref to the popup and test it before each
        // call.
        const rt::Ref<gacha_Menu> self(this);
        bar->Event_Lv = [self] { if (self) self->CameraShake_Lv(); };
        bar->Event_ShowBtn = [self] { if (self) self->GachaBoxBtn_Show(); };
        bar->Event_HideBtn = [self] { if (self) self->GachaBoxBtn_Hide(); };
    }
    GachaBoxBtn_Hide();
    // The gain is handed over before the wait begins, so closing the popup during the delay skips
    // the reveal and not the prize.
    gacha_ShowItemBar::StoreGain(chr, invenType, item, before, std::move(records));
    StartCoroutine(IE_LvUp_ShowStat(kRevealDelay, chr, type, item, before));
}

// The gun is tested before the item: a player with neither gets gun 1 on one pull and item 1 on
// the next, and after that the stored prizes stand. Show has already moved the index on, so the
// stored prize of such a pull is passed over. The gun's ownership is looked up under type 0,
// though it is given as type 1.
bool gacha_Menu::FirstPrize(int chr, int& type, int& item, gacha_ShowItemBar::Records& records) {
    constexpr int kSecondGun = 1;
    constexpr int kFirstItem = 1;
    if (!Owned(chr, 0, kSecondGun)) {
        type = kGunPrize;
        item = kSecondGun;
        Equip(chr, static_cast<int>(EQUIPWEAPON::Gun_1), item, records);
        return true;
    }
    if (!Owned(chr, kItemPrize, kFirstItem)) {
        type = kItemPrize;
        item = kFirstItem;
        Equip(chr, static_cast<int>(EQUIPWEAPON::Item), item, records);
        return true;
    }
    return false;
}

// Changes one slot and leaves the others as they were. The whole array goes both to the Manager
// and into the records, so the equipment is saved along with the gain.
void gacha_Menu::Equip(int chr, int slot, int item, gacha_ShowItemBar::Records& records) {
    Manager* manager = Manager::Instance();
    InGameInfo::EquipArray equip = manager->GetItemEquipInfo(chr);
    equip[static_cast<std::size_t>(slot)] = item;
    manager->SetItemEquipInfo(chr, equip);
    records.emplace_back(FileSaveLoad::EquipInfoName(chr), Info::GetArrayToString(equip));
}

// The arguments are taken by value because the coroutine goes on after Show has returned.
rt::Co gacha_Menu::IE_LvUp_ShowStat(float delay, int chr, int type, int item, InGameInfo::InventoryRecord before) {
    co_await rt::WaitForSecondsRealtime{delay};
    // The popup may have been closed during the wait; then no sound, effect or shake is played.
    if (!gameObject()->activeInHierarchy()) co_return;
    Sound::Instance()->Play(Sound::SOUNDMENU::ItemGet);
    rt::SetActive(go_img_ScreenBox, false);
    rt::SetActive(go_fx_Show, true);
    sc_ObjectShake.OnCameraShake(kRevealShake, kRevealShakeSeconds, true, transform());
    if (sc_gacha_ShowItemBar) sc_gacha_ShowItemBar->Init(chr, type, item, before);
}

void gacha_Menu::btn_Close() { gameObject()->SetActive(false); }

void gacha_Menu::GachaBoxBtn_Show() {
    Manager* manager = Manager::Instance();
    rt::SetActive(go_btn_Exit, true);
    // The button for another pull appears only if GetGachaPrice gives a true result for the
    // current character; the exit button appears either way.
    rt::SetActive(go_GachaBox, manager->GetGachaPrice(manager->GetPlayerNum()));
}

void gacha_Menu::GachaBoxBtn_Hide() {
    rt::SetActive(go_btn_Exit, false);
    rt::SetActive(go_GachaBox, false);
}

void gacha_Menu::CameraShake_Lv() { sc_ObjectShake.OnCameraShake(kLevelShake, kLevelShakeSeconds, true, transform()); }

void gacha_Menu::NewItemActive(bool state) {
    // Showing is delayed by the same second as the reveal, so the mark does not give the prize
    // away early; hiding takes effect at once.
    if (state) Manager::Instance()->GameObjectActive(go_NewItem.get(), true, kRevealDelay);
    else rt::SetActive(go_NewItem, false);
}

void gacha_Menu::Update() { sc_ObjectShake.run_CameraShake(); }
