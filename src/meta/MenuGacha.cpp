/*
 * Runs a pull from press to prize. A press on the box leads to the free offer, a hint about
 * lacking money, or a payment; a paid pull and a watched video then meet in GetGachaReward, which
 * refreshes the counters and asks for the popup. Mode changes go through RequestMode, so the same
 * code serves with or without the map's menu. The stored count of paid pulls drives the progress
 * bars and decides when the offer comes.
 */
#include "meta/MenuGacha.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "meta/gacha_Menu.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/text/Format.hpp"
#include "platform/ui/widgets/ProgressBar.hpp"
#include "rewards/AdsModify.hpp"
#include "rewards/NativePopupManager.hpp"

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;
using MENU = EnumList::MENU;

// The answer is used as a plain yes or no for the current player; the amount taken is set in
// PayPull.
bool CanPay() {
    Manager* manager = Manager::Instance();
    return manager->GetGachaPrice(manager->GetPlayerNum());
}

}  // namespace

void MenuGacha::Describe(rt::TypeDescription<MenuGacha>& t) {
    t.Field("go_GetItemBox", &MenuGacha::go_GetItemBox)
        .Field("go_FreeGetItemAskBox", &MenuGacha::go_FreeGetItemAskBox)
        .Field("go_alram_Gacha", &MenuGacha::go_alram_Gacha)
        .Field("go_alram_GachaMoneyLack", &MenuGacha::go_alram_GachaMoneyLack)
        .Field("go_Tuto_GetItemBox", &MenuGacha::go_Tuto_GetItemBox)
        .Field("tm_MoneyCounter", &MenuGacha::tm_MoneyCounter)
        .Field("sc_gacha_Menu", &MenuGacha::sc_gacha_Menu)
        .Field("gacha_free_progress", &MenuGacha::gacha_free_progress);
}

void MenuGacha::Start() {
    gacha_open_num.Value().Subscribe([this](int opened) { Progress_Update(opened); }).AddTo(gameObject());
    // Fills the bars from the stored count at once, whether or not subscribing reports the current
    // value.
    Progress_Update(gacha_open_num.Get());
    rt::SetActive(go_FreeGetItemAskBox, false);
    ShowGetItemBox();
    Tuto_Gache_Check();
}

void MenuGacha::Update() { sc_ObjectShake.run_CameraShake(); }

void MenuGacha::Progress_Update(int opened) {
    // The casts keep the fraction: with a maximum of five, 2 pulls give 0.4, where integer
    // division would give 0 until the bar is full.
    for (const auto& bar : gacha_free_progress)
        if (bar) bar->SetValue(static_cast<float>(opened) / static_cast<float>(Info::Gacha_MaxProgress));
}

// The full count is tested before the money, so the offer opens even for a player who cannot pay.
// With a maximum of five, the fifth paid pull fills the bar and the next press brings the offer.
void MenuGacha::btn_GetItemBox() {
    if (gacha_open_num.Get() >= Info::Gacha_MaxProgress) {
        RequestMode(MENU::FreeAsk);
        return;
    }
    if (!CanPay()) {
        sc_ObjectShake.OnCameraShake_UI(EnumList::CAMERASHAKE::strong, true, tm_MoneyCounter.get());
        Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
        SetAlarmActive_GachaMoneyLack(true);
        return;
    }
    gacha_open_num.Set(gacha_open_num.Get() + 1);
    PayPull();
}

// Clears the hints first, then follows the ordinary press, payment included.
void MenuGacha::btn_TutoGetItemBox() {
    if (tutoHide) tutoHide();
    rt::SetActive(go_Tuto_GetItemBox, false);
    btn_GetItemBox();
}

void MenuGacha::btn_FreeVideoBox() {
    // The paid pulls are spent on the press: a video closed early gives no pull back.
    gacha_open_num.Set(0);
    AdsModify* ads = AdsModify::Instance();
    if (!ads) return;
    // The callback runs later, so it holds a Ref and checks it: the box may be gone by then. It
    // goes to GetGachaReward directly and takes no money.
    ads->ShowVideo([box = rt::Ref<MenuGacha>(this)] {
        if (!box) return;
        box->GetGachaReward();
        box->gacha_open_num.Set(0);
    }, {});
}

// Paying from the offer leaves the count as it is, so the free pull remains available afterwards.
void MenuGacha::btn_FreeAskCostBtn() {
    if (CanPay()) {
        PayPull();
        return;
    }
    NativePopupManager::Popup("金币不足", rt::Format("至少需要{0}金币", Info::Gacha_1_Price), "ok", "", "", nullptr,
                              nullptr, nullptr);
}

// The negative amount is added to the money. Nothing is saved here; GetGachaReward sees to that,
// and callers must have checked CanPay.
void MenuGacha::PayPull() {
    Manager::Instance()->SetBaseInfo(BASEINFOTYPE::Money_0, -Info::Gacha_1_Price, true);
    GetGachaReward();
}

void MenuGacha::GetGachaReward() {
    Manager* manager = Manager::Instance();
    Sound::Instance()->Play(Sound::SOUNDMENU::GachaOpen);
    // The popup stores the payment with its prize; without one, the payment alone.
    if (!sc_gacha_Menu) manager->Save_BaseInfo();
    if (countersChanged) countersChanged();
    RequestMode(MENU::Gacha);
    manager->WeaponEquip_Init();
}

// The counters are refreshed again on closing, as the prize may have changed money or cash.
void MenuGacha::btn_GachaClose() {
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    if (countersChanged) countersChanged();
    RequestMode(MENU::Map);
}

void MenuGacha::RequestMode(MENU mode) {
    if (modeChange) modeChange(mode);
    else ModeParts(mode);
}

// Applies a mode to the gacha's own objects. The popup is closed for every mode but Gacha, and the
// box returns only on the map.
void MenuGacha::ModeParts(MENU mode) {
    if (sc_gacha_Menu && mode != MENU::Gacha) sc_gacha_Menu->btn_Close();
    rt::SetActive(go_FreeGetItemAskBox, mode == MENU::FreeAsk);
    if (mode == MENU::Gacha && sc_gacha_Menu) sc_gacha_Menu->Show();
    // The box is part of the map's interface: away while a popup or a cut-scene is up.
    if (mode == MENU::Map) ShowGetItemBox();
    else rt::SetActive(go_GetItemBox, false);
}

// With kGachaBoxStage at 2, a furthest stage of 2 hides the box and 3 shows it. The alarm is
// re-read only when the box is shown.
void MenuGacha::ShowGetItemBox() {
    const bool shown = Manager::Instance()->GetMaxStageNum() > kGachaBoxStage;
    rt::SetActive(go_GetItemBox, shown);
    if (shown) SetAlramActive_Gacha(CanPay());
}

void MenuGacha::SetAlramActive_Gacha(bool state) {
    rt::SetActive(go_alram_Gacha, state);
    if (state) Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
}

void MenuGacha::SetAlarmActive_GachaMoneyLack(bool state) {
    // Switched off first, so a hint already up is started anew on a repeated press.
    rt::SetActive(go_alram_GachaMoneyLack, false);
    if (!state) return;
    rt::SetActive(go_alram_GachaMoneyLack, true);
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
}

void MenuGacha::Tuto_Gache_Check() {
    Manager* manager = Manager::Instance();
    // The same threshold as the box itself, written as 3 or more, so the hint does not appear
    // without it. This only turns the hint on; btn_TutoGetItemBox turns it off.
    const bool hint = manager->GetMaxStageNum() >= kGachaBoxStage + 1 &&
                      manager->GetInventory(manager->GetPlayerNum(), 0, 1)[0] < 0;
    if (hint) rt::SetActive(go_Tuto_GetItemBox, true);
}
