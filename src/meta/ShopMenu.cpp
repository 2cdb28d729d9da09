/*
 * Shows three free rewards and pays each one after its video. A click goes through Take, which
 * checks Available, charges the day's count, marks the reward as busy and starts the video; the
 * video's callback then pays, updates the counters and launches the icons. Separately, Update
 * redraws the rewards once a second from the time controller, which holds the counts and
 * cool-downs. The watching and starting flags in rewards_ cover the moments when those stored
 * values alone would still allow a second press.
 */
#include "meta/ShopMenu.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/ui_Text_Localization.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/Prefab.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/text/TimeSpanFormat.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/time/Random.hpp"
#include "platform/time/Time.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "rewards/AdsModify.hpp"
#include "rewards/TimeController.hpp"

#include <string>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;

constexpr float kRefreshSeconds = 1.0f;
// The flight's offsets are authored in world units of a screen 2 units high; the interface
// counts 720 pixels over that height.
constexpr float kUiPerWorld = 360.0f;
constexpr float kSpread = 0.2f;
constexpr float kPush = 0.1f;
constexpr float kStartScale = 1.5f;
constexpr float kEndScale = 0.75f;
constexpr float kBurstSeconds = 0.3f;
constexpr float kPauseSeconds = 0.1f;
constexpr float kFlightSeconds = 0.7f;

using rt::ui::SetText;

std::string Text(int row) { return ui_Text_Localization::GetLocalizationText(row); }

// Pushes the offset away from zero before scaling, so an icon moves at least 36 units on each
// axis: 0.05 gives (0.05 + 0.1) x 360 = 54, and -0.2 gives -108.
float Burst(float offset) { return (offset + (offset < 0.0f ? -kPush : kPush)) * kUiPerWorld; }

}  // namespace

void ShopMenu::Describe(rt::TypeDescription<ShopMenu>& t) {
    t.Field("moneyLabel", &ShopMenu::moneyLabel)
        .Field("cashLabel", &ShopMenu::cashLabel)
        .Field("starLabel", &ShopMenu::starLabel)
        .Field("money_item", &ShopMenu::money_item)
        .Field("cash_item", &ShopMenu::cash_item)
        .Field("star_item", &ShopMenu::star_item);
}

// ---------------------------------------------------------------- opening

void ShopMenu::Show() {
    // Refresh is called directly so that the popup doesn't open with old states for up to a
    // second. If the time controller isn't ready yet, Refresh does nothing and Update catches up
    // later.
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
    gameObject()->SetActive(true);
    UpdateBaseInfo();
    Refresh();
}

void ShopMenu::Hide() { gameObject()->SetActive(false); }

void ShopMenu::btn_Close() {
    if (onClose)
        onClose();
    else
        Hide();
}

void ShopMenu::UpdateBaseInfo() {
    Manager* manager = Manager::Instance();
    SetText(moneyLabel, std::to_string(manager->GetBaseInfo(BASEINFOTYPE::Money_0)));
    SetText(cashLabel, std::to_string(manager->GetBaseInfo(BASEINFOTYPE::CashCount)));
    std::string stars = std::to_string(manager->GetStageStarTotal(manager->GetPlayerNum()));
    // Extra stars are added in brackets and only when there are some: a total of 42 with 6 extra
    // reads "42(6)".
    const int extra = manager->GetExtStar().Value();
    if (extra > 0) stars += "(" + std::to_string(extra) + ")";
    SetText(starLabel, std::move(stars));
}

void ShopMenu::Start() {
    // The reward amounts are constants, so they are written once here and left out of the regular
    // refresh.
    SetText(money_item.reward_label, std::to_string(Info::Shop_FreeMoney));
    SetText(cash_item.reward_label, std::to_string(Info::Shop_FreeCash));
    SetText(star_item.reward_label, std::to_string(Info::Shop_FreeStar));
}

// ---------------------------------------------------------------- the rewards' states

void ShopMenu::Update() {
    const TimeController* timer = TimeController::Instance();
    if (!timer || !timer->IsInitComplete.Value()) {
        // Clearing the flag makes the first frame after the controller becomes ready refresh at
        // once instead of waiting out the interval.
        refreshed_ = false;
        return;
    }
    // Unscaled time keeps the countdown texts moving while the game's time scale is changed or
    // zero.
    sinceRefresh_ += rt::Time::unscaledDeltaTime();
    if (refreshed_ && sinceRefresh_ < kRefreshSeconds) return;
    Refresh();
}

void ShopMenu::Refresh() {
    const TimeController* timer = TimeController::Instance();
    if (!timer || !timer->IsInitComplete.Value()) return;
    for (Reward& reward : rewards_) RefreshItem(reward);
    refreshed_ = true;
    sinceRefresh_ = 0.0f;
}

void ShopMenu::RefreshItem(Reward& reward) {
    TimeController& timer = *TimeController::Instance();
    const int left = timer.GetIntDailyRefresh(reward.count).Value();
    const int coolDown = reward.coolDown ? timer.GetCountdown(*reward.coolDown).Value() : 0;
    // The flag has done its job once the countdown is seen running, or when no videos are left
    // today. It has to be cleared before Available is asked, because Available refuses while it is
    // set.
    if (reward.starting && (coolDown > 0 || left <= 0)) reward.starting = false;
    const bool available = Available(reward);
    FreeVideoItem& item = this->*reward.item;
    rt::SetActive(item.go_alarm, available);
    if (item.free_btn) item.free_btn->SetIsEnabled(available);
    SetText(item.cd_label, StateText(reward, left, timer.GetIntDailyRefreshDefaultValue(reward.count), coolDown));
}

// Used both to enable the button and to accept a press, so the two can't follow different rules. A
// reward without a cool-down counts as having zero seconds left.
bool ShopMenu::Available(const Reward& reward) const {
    TimeController* timer = TimeController::Instance();
    if (!timer || !timer->IsInitComplete.Value() || reward.watching || reward.starting) return false;
    const int coolDown = reward.coolDown ? timer->GetCountdown(*reward.coolDown).Value() : 0;
    return timer->GetIntDailyRefresh(reward.count).Value() > 0 && coolDown <= 0;
}

std::string ShopMenu::StateText(const Reward& reward, int left, int allowance, int coolDown) const {
    const bool star = (this->*reward.item).IsStar();
    // The order of the cases matters: a used-up day wins over a running cool-down, since waiting
    // for the countdown would bring nothing more today.
    if (left <= 0) return star ? rt::Format(Text(kTextTomorrow), TimeToMidnightText()) : Text(kTextUsedUp);
    if (coolDown > 0) return TimeController::GetCountdownStr(coolDown);
    // Shows videos used out of the daily number: with 5 allowed and 3 left it reads 2 of 5.
    if (!star) return rt::Format(Text(kTextCount), allowance - left, allowance);
    constexpr int perVideo = Info::Shop_FreeStar;
    // Stars show how much of the extra-star limit is filled, counted in videos. Integer division
    // drops a partly filled video: at 3 stars a video, 7 held stars would count as 2.
    return rt::Format(Text(kTextCount), Manager::Instance()->GetExtStar().Value() / perVideo,
                      Info::MaxExtStarCount / perVideo);
}

std::string ShopMenu::TimeToMidnightText() {
    const rt::DateTime now = rt::DateTime::Now();
    // Turning tomorrow's date into text and back drops the time of day, which leaves the coming
    // midnight. At 22:30:00 that is 5400 seconds, shown as 01:30:00. If parsing fails, the wait is
    // shown as zero.
    const auto midnight = rt::DateTime::ParseD(now.AddDays(1).FormatD());
    const double seconds = midnight ? static_cast<double>(midnight->SecondsSince(now)) : 0.0;
    return rt::FormatTimeSpan(seconds, "hh\\:mm\\:ss");
}

// ---------------------------------------------------------------- taking a reward

void ShopMenu::OnFreeMoneyClick() { Take(rewards_[0], [](ShopMenu& shop) { shop.PayMoney(); }); }
// The index must follow the order of the rewards_ initialiser: money, cash, stars.
void ShopMenu::OnFreeCashClick() { Take(rewards_[1], [](ShopMenu& shop) { shop.PayCash(); }); }
void ShopMenu::OnFreeStarClick() { Take(rewards_[2], [](ShopMenu& shop) { shop.PayStars(); }); }

void ShopMenu::Take(Reward& reward, std::function<void(ShopMenu&)> pay) {
    // Repeats the check made for the button, because its enabled state may be up to a second old.
    if (!Available(reward)) return;
    TimeController& timer = *TimeController::Instance();
    AdsModify* ads = AdsModify::Instance();
    // Without a video nothing is taken from today; the video's own dialog says why.
    if (ads->IsVideoReady()) {
        rt::Reactive<int>& left = timer.GetIntDailyRefresh(reward.count);
        // The count drops when the video is requested, not when it ends, so a video closed early
        // has still used one of today's.
        left.SetValue(left.Value() - 1);
        reward.watching = true;
    }
    if (reward.coolDown) {
        timer.StartCountdown(*reward.coolDown);
        // Blocks another press until the countdown that was just requested reads above zero;
        // RefreshItem clears it.
        reward.starting = true;
    }
    RefreshItem(reward);
    // Points into the fixed array inside this shop, so it is valid only as long as the shop is.
    // That is why both callbacks test the reference before they touch it.
    Reward* taken = &reward;
    const rt::Ref<ShopMenu> shop(this);
    ads->ShowVideo(
        [shop, taken, pay] {
            if (!shop) return;
            // Cleared before RefreshItem runs, otherwise Available would still refuse and the
            // button would stay disabled.
            taken->watching = false;
            pay(*shop);
            shop->UpdateBaseInfo();
            shop->RefreshItem(*taken);
        },
        [shop, taken] {
            if (!shop) return;
            taken->watching = false;
            shop->RefreshItem(*taken);
        });
}

// Each payment is saved at once: the day's video is already spent and saved with the timers.
void ShopMenu::PayMoney() {
    Manager* manager = Manager::Instance();
    Sound::Instance()->Play(Sound::SOUNDMENU::GetMoney_0);
    manager->SetBaseInfo(BASEINFOTYPE::Money_0, Info::Shop_FreeMoney, true);
    manager->Save_BaseInfo();
    // The icons come after the save and are decoration only: if Fly finds a reference missing, the
    // money has been paid all the same.
    Fly(money_item, moneyLabel, kMoneyIcons);
}

void ShopMenu::PayCash() {
    Manager* manager = Manager::Instance();
    Sound::Instance()->Play(Sound::SOUNDMENU::GetMoney_0);
    manager->SetBaseInfo(BASEINFOTYPE::CashCount, Info::Shop_FreeCash, true);
    manager->Save_BaseInfo();
    Fly(cash_item, cashLabel, kCashIcons);
}

void ShopMenu::PayStars() {
    Sound::Instance()->Play(Sound::SOUNDMENU::GetStar_0);
    rt::Reactive<int>& extra = Manager::Instance()->GetExtStar();
    extra.SetValue(extra.Value() + Info::Shop_FreeStar);
    Fly(star_item, starLabel, kStarIcons);
}

// ---------------------------------------------------------------- the collect flight

void ShopMenu::Fly(const FreeVideoItem& item, const rt::Ref<rt::ui::Label>& counter, int count) {
    if (item.collectPrefabs && counter && item.free_btn)
        ExecutePickupTween(counter->transform(), *item.collectPrefabs, item.free_btn->transform(), count);
}

void ShopMenu::ExecutePickupTween(rt::Transform* target, const rt::Prefab& icon, rt::Transform* parent, int count) {
    if (!target || !parent) return;
    for (int i = 0; i < (count >= 2 ? count : 1); ++i) PickupFlight(target, icon, parent);
}

void ShopMenu::PickupFlight(rt::Transform* target, const rt::Prefab& icon, rt::Transform* parent) {
    rt::GameObject* copy = rt::Instantiate(icon, parent);
    // Hidden until the sequence's first callback, so the copy isn't seen before its flight begins.
    copy->SetActive(false);
    rt::Transform* tm = copy->transform();
    tm->SetPosition(parent->position());
    tm->SetLocalScale({kStartScale, kStartScale, 1.0f});
    const float r1 = rt::Random::Range(-kSpread, kSpread);
    const float r2 = rt::Random::Range(-kSpread, kSpread);
    const glm::vec3 from = tm->position();
    const glm::vec3 burst{from.x + Burst(r1), from.y + Burst(r2), 0.0f};
    const rt::Ref<rt::GameObject> flying(copy);
    // One flight lasts 1.1 s: 0.3 s of burst, 0.1 s of pause, then 0.7 s in which the Join makes
    // shrinking and moving run together. The counter's position is read now, while the sequence is
    // built, so a counter that moves later isn't followed. The callbacks hold a reference, not a
    // bare pointer, to the copy.
    rt::Tweens::Sequence()
        .AppendCallback([flying] { rt::SetActive(flying, true); })
        .Append(rt::Tweens::Move(tm, burst, kBurstSeconds))
        .AppendInterval(kPauseSeconds)
        .Append(rt::Tweens::Scale(tm, glm::vec3(kEndScale, kEndScale, 1.0f), kFlightSeconds))
        .Join(rt::Tweens::Move(tm, target->position(), kFlightSeconds).SetEase(rt::Ease::QuadraticOut))
        .AppendCallback([flying] { rt::Destroy(flying.get()); })
        .SetTarget(copy);
}
