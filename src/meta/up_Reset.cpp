/*
 * Runs a reset from ticking groups to the saved result. Open clears the ticks and counts the spent
 * stars per group; Toggle then keeps the selected sum, the price and the button colours in step.
 * btn_Reset checks the conditions and starts the video, whose callback leads to VideoWatched,
 * ResetStars and finally Event_Reset, the caller's cue to reload. InvenBgState is the source for
 * the price, the colours and the groups cleared.
 */
#include "meta/up_Reset.hpp"

#include "core/FileSaveLoad.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/TimeCtrlKey.hpp"
#include "core/csKey.hpp"
#include "core/ui_Text_Localization.hpp"
#include "meta/UpgradeLevels.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/text/Format.hpp"
#include "platform/ui/AtNumber.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "rewards/AdsModify.hpp"
#include "rewards/TimeController.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;
using TUTOLIST = EnumList::TUTOLIST;

constexpr int kTextFreeReset = 15;
constexpr int kCashButtonLit = 4;  // the cash button is lit above this much cash

void SetColor(rt::ui::Widget* widget, const rt::Color& color) {
    if (widget) widget->color = color;
}

// Only 0 to 3 get through, which lets Toggle index its arrays without a check of its own.
std::optional<int> GroupNumber(const rt::GameObject* go) {
    const auto n = go ? rt::ui::AtNumber(go->name()) : std::nullopt;
    if (!n || *n < 0 || *n >= up_Reset::kGroupCount) return std::nullopt;
    return n;
}

}  // namespace

void up_Reset::Describe(rt::TypeDescription<up_Reset>& t) {
    t.Field("go_InvenList", &up_Reset::go_InvenList)
        .Field("img_CheckList", &up_Reset::img_CheckList)
        .Field("img_ItemBgList", &up_Reset::img_ItemBgList)
        .Field("Label_UseStarList", &up_Reset::Label_UseStarList)
        .Field("img_Btn_Bg", &up_Reset::img_Btn_Bg)
        .Field("Label_AdTime", &up_Reset::Label_AdTime)
        .Field("Label_CashCount", &up_Reset::Label_CashCount)
        .Field("Label_Price", &up_Reset::Label_Price)
        .Field("go_TutoList", &up_Reset::go_TutoList);
}

up_Reset::up_Reset() : LockColor(Info::GetColor(50.0f, 50.0f, 50.0f)) {}

// The old ticks and star sum are cleared before the price is written, so the popup opens at the
// minimum of 20. bTuto has to be read before CountSpentStars, which sets the saved flag.
void up_Reset::Open(std::function<void()> event) {
    SelectStarCount = 0;
    gameObject()->SetActive(true);
    Event_Reset = std::move(event);
    ShowTutoNum = 0;
    bTuto = FileSaveLoad::GetTuto(TUTOLIST::Reset);
    TutoStateList.fill(false);
    InvenBgState.fill(false);
    Rows_Update();
    CountSpentStars();
    Manager* manager = Manager::Instance();
    manager->SaveAddVideTime();
    AdTime = csKey::GetVideoTime(csKey::VIDETIMELIST::StartReset);
    if (Label_Price) Label_Price->text = std::to_string(GetPrice());
    Buttons_Update();
    ui_CashCount_Update();
    for (const auto& hint : go_TutoList) rt::SetActive(hint, false);
    ShowTuto();
}

void up_Reset::CountSpentStars() {
    Manager* manager = Manager::Instance();
    const int chr = manager->GetPlayerNum();
    InventStarCount.fill(0);
    for (int type = 0; type < Info::InvenTypeCount; ++type) {
        // Both gun slots draw on the one gun inventory: its stars count once.
        if (type == 1) continue;
        // GroupOf turns types 2, 3 and 4 into groups 1, 2 and 3. A further inventory type would
        // index past the array unless kGroupCount grew with it.
        for (int item = 0; item < Info::GetInvenItemCount(type); ++item)
            InventStarCount[static_cast<std::size_t>(GroupOf(type))] += manager->GetUseStarCount(chr, type, item);
    }
    for (int g = 0; g < kGroupCount; ++g) {
        const int spent = InventStarCount[static_cast<std::size_t>(g)];
        if (rt::ui::Label* label = rt::At(Label_UseStarList, g)) label->text = std::to_string(spent);
        // The first opening points at every group with stars to give back.
        if (!bTuto) TutoStateList[static_cast<std::size_t>(g)] = spent > 0;
    }
    // Only the saved flag changes; bTuto stays false for this opening, and the hints wait in
    // TutoStateList.
    if (!bTuto) FileSaveLoad::SetTuto(TUTOLIST::Reset, true);
}

void up_Reset::btn_Close() {
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    gameObject()->SetActive(false);
}

void up_Reset::Toggle(int group) {
    auto& state = InvenBgState[static_cast<std::size_t>(group)];
    state = !state;
    if (rt::GameObject* row = rt::At(go_InvenList, group)) row->Restart();
    // The sum is rebuilt from the ticks instead of adjusted, so it cannot drift. Groups with 90
    // and 60 stars ticked give 150 and a price of 30.
    SelectStarCount = 0;
    for (int g = 0; g < kGroupCount; ++g)
        if (InvenBgState[static_cast<std::size_t>(g)]) SelectStarCount += InventStarCount[static_cast<std::size_t>(g)];
    if (Label_Price) Label_Price->text = std::to_string(GetPrice());
    Buttons_Update();
}

void up_Reset::btn_Check(rt::GameObject* go) {
    const auto group = GroupNumber(go);
    if (!group) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    Toggle(*group);
}

// A group ticked through its hint is priced like one ticked on its row: the cash button must
// never reset more stars than it charges for.
void up_Reset::btn_ShowTuto(rt::GameObject* go) {
    const auto group = GroupNumber(go);
    if (!group) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    Toggle(*group);
    rt::SetActive(rt::At(go_TutoList, *group), false);
    ShowTuto();
}

// Shows one hint per call and leaves ShowTutoNum just past it, so the next call carries on from
// there. With stars in groups 0 and 2, Open shows hint 0, the first dismissal shows hint 2, and
// the second finds no more.
void up_Reset::ShowTuto() {
    for (; ShowTutoNum < kGroupCount; ++ShowTutoNum) {
        if (!TutoStateList[static_cast<std::size_t>(ShowTutoNum)]) continue;
        rt::SetActive(rt::At(go_TutoList, ShowTutoNum), true);
        Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
        ++ShowTutoNum;
        return;
    }
}

bool up_Reset::GetInvenBgState(int n) const {
    return n >= 0 && n < kGroupCount && InvenBgState[static_cast<std::size_t>(n)];
}

void up_Reset::Rows_Update() {
    // Despite its name this is true as soon as one group is ticked; it lights the buttons and
    // allows a reset.
    InvenBgStageAll = std::any_of(InvenBgState.begin(), InvenBgState.end(), [](bool b) { return b; });
    for (int g = 0; g < kGroupCount; ++g) {
        const rt::Color color = InvenBgState[static_cast<std::size_t>(g)] ? rt::Color{} : LockColor;
        SetColor(rt::At(img_CheckList, g), color);
        SetColor(rt::At(img_ItemBgList, g), color);
    }
}

int up_Reset::Cash() const { return Manager::Instance()->GetBaseInfo(BASEINFOTYPE::CashCount); }

void up_Reset::Buttons_Update() {
    // Must come first: it refreshes InvenBgStageAll, which the cash button's colour uses on the
    // next line.
    Rows_Update();
    SetColor(rt::At(img_Btn_Bg, kCashButton), Cash() > kCashButtonLit && InvenBgStageAll ? rt::Color{} : LockColor);
    if (!Label_AdTime) return;
    const bool videoDue = Manager::Instance()->GetAddVideoTime() + static_cast<float>(AdTime) >= Info::AD_VideoTime_Reset;
    Label_AdTime->text = videoDue ? "" : GetVideoTime();
}

void up_Reset::ui_CashCount_Update() {
    if (Label_CashCount) Label_CashCount->text = rt::FormatNumber(Cash(), "#,#0");
}

// The fifth is cut to a whole number: 149 stars cost 29, while 80 would give 16 and are raised to
// 20.
int up_Reset::GetPrice() const { return std::max(kMinPrice, static_cast<int>(0.2 * SelectStarCount)); }

// Splits the elapsed seconds and counts down from them: 125 gives m = 2, s = 5 and the seconds 54,
// and a limit of 10 minutes would read "7 : 54". Buttons_Update asks for this only while the time
// is not yet reached; far beyond it the minutes would turn negative.
std::string up_Reset::GetVideoTime() const {
    const int e = AdTime + static_cast<int>(Manager::Instance()->GetAddVideoTime());
    const int m = e / 60;
    const int s = e - 60 * m;
    const int seconds = 59 - s;
    return std::to_string(Info::AD_VideoTimeMinute_Reset - 1 - m) + " : " + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

// Without a time controller no countdown is reported, so a true result also means the instance
// exists; Update relies on that when it reads the remaining time.
bool up_Reset::CountdownRunning() const {
    TimeController* clock = TimeController::Instance();
    return clock && clock->GetCountdown(TimeCtrlKey::ResetStar).Value() > 0;
}

void up_Reset::Update() {
    rt::ui::Sprite* video = rt::At(img_Btn_Bg, kVideoButton);
    if (!video) return;
    auto* caption = video->GetComponentInChildren<rt::ui::Label>();
    if (CountdownRunning()) {
        video->color = LockColor;
        if (caption) caption->text = TimeController::GetCountdownStr(TimeController::Instance()->GetCountdown(TimeCtrlKey::ResetStar).Value());
        return;
    }
    if (caption) caption->text = ui_Text_Localization::GetLocalizationText(kTextFreeReset);
    video->color = InvenBgStageAll ? rt::Color{} : LockColor;
}

void up_Reset::btn_Reset(rt::GameObject* go) {
    const auto n = go ? rt::ui::AtNumber(go->name()) : std::nullopt;
    if (!n || (*n != kVideoButton && *n != kCashButton)) return;
    // videoShowing_ blocks a second press until one of the callbacks below has come, so one video
    // cannot be started on top of another.
    if (!InvenBgStageAll || CountdownRunning() || videoShowing_) return;
    const bool cash = *n == kCashButton;
    // The price is checked before the video: a player short of cash is not shown one for nothing.
    if (cash && Cash() < GetPrice()) return;
    AdsModify* ads = AdsModify::Instance();
    // With no video ready the player is told so and neither callback comes.
    videoShowing_ = ads->IsVideoReady();
    // The popup may be gone when the video ends, so both callbacks test a Ref. The first carries
    // out the reset, and the second only makes the buttons usable again.
    ads->ShowVideo(
        [popup = rt::Ref<up_Reset>(this), cash] {
            if (popup) popup->VideoWatched(cash);
        },
        [popup = rt::Ref<up_Reset>(this)] {
            if (popup) popup->videoShowing_ = false;
        });
}

void up_Reset::VideoWatched(bool cash) {
    videoShowing_ = false;
    if (TimeController* clock = TimeController::Instance()) clock->StartCountdown(TimeCtrlKey::ResetStar);
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    // The price is 0 for the video button, which makes ResetStars leave the cash alone. The cash
    // is compared again because it was last checked before the video.
    const int price = cash ? GetPrice() : 0;
    if (cash && Cash() < price) return;
    // The levels must be saved before Event_Reset, since the upgrade screen reloads the inventory
    // from there.
    ResetStars(price);
    ui_CashCount_Update();
    btn_Close();
    if (Event_Reset) Event_Reset();
}

void up_Reset::ResetStars(int price) {
    Manager* manager = Manager::Instance();
    // Both gun types map to group 0, so they get the same answer and are cleared or kept together.
    UpgradeLevels::Records records = UpgradeLevels::Cleared([this](int type) { return GetInvenBgState(GroupOf(type)); });
    if (price > 0) {
        manager->SetBaseInfo(BASEINFOTYPE::CashCount, -price, true);
        // Added after SetBaseInfo so that the saved base info already holds the reduced cash.
        records.emplace_back(FileSaveLoad::kBaseInfoName, Info::GetArrayToString(manager->GetInGameInfo().BaseInfo));
    }
    FileSaveLoad::Save_Together(records);
}
