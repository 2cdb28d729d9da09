/*
 * Pays a random amount of money for a watched video and plays a counter over it.
 * btn_DailyVideoMoney spends one of the day's videos and starts the ad, Watched draws and saves
 * the amount and builds the tween sequence, and Rolled ends it with the message. The money is
 * booked before the counter starts, so the animation only displays a result that is already
 * settled. The flags watching_ and rolling_ cover the two waits, and Busy joins them to block a
 * second press.
 */
#include "meta/DailyMoneyMenu.hpp"

#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/text/Format.hpp"
#include "platform/time/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "rewards/AdsModify.hpp"
#include "rewards/NativePopupManager.hpp"
#include "rewards/TimeController.hpp"

namespace {

constexpr float kPauseSeconds = 2.0f;

struct Roll {
    int loops;
    float seconds;
};
// In sequence the rolls take 5 x 0.5 + 2 x 1.2 + 2 = 6.9 seconds; with the pause of 2 the message
// comes after 8.9.
constexpr Roll kFastRoll{5, 0.5f};
constexpr Roll kSlowRoll{2, 1.2f};
constexpr float kLastRollSeconds = 2.0f;

struct Message {
    int below;  // the first amount past this message
    const char* text;
};
// Must stay sorted by `below`, since ResultText takes the first entry the amount is under. 2499
// gets the first text and 2500 the second.
constexpr Message kMessages[] = {
    {2500, "啊哦~不要灰心，积少成多嘛！开心收下今天的小确幸吧~"},
    {3500, "嗯~看起来还不错！不多也不少刚刚好！"},
    {4500, "好运指数4颗星！冒险之旅尽在掌控！"},
    {DailyMoneyMenu::kMost + 1, "哇塞，简直不可思议，居然可以这么多，真是手气爆表~"},
};

}  // namespace

void DailyMoneyMenu::Describe(rt::TypeDescription<DailyMoneyMenu>& t) {
    t.Field("resultLabel", &DailyMoneyMenu::resultLabel)
        .Field("go_ReturnBtn", &DailyMoneyMenu::go_ReturnBtn)
        .Field("go_result", &DailyMoneyMenu::go_result)
        .Field("go_pickupBtn", &DailyMoneyMenu::go_pickupBtn);
}

void DailyMoneyMenu::Show() {
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
    gameObject()->SetActive(true);
    rt::SetActive(go_pickupBtn, true);
    rt::SetActive(go_ReturnBtn, true);
    rt::SetActive(go_result, false);
}

void DailyMoneyMenu::Hide() { gameObject()->SetActive(false); }

// When onClose is set the popup does not hide itself; that is left to the owner's callback.
void DailyMoneyMenu::btn_Close() {
    if (onClose)
        onClose();
    else
        Hide();
}

void DailyMoneyMenu::btn_DailyVideoMoney() {
    TimeController* timer = TimeController::Instance();
    if (Busy() || !timer) return;
    rt::Reactive<int>& left = timer->GetIntDailyRefresh(TimeCtrlKey::DailyVideoMoney);
    if (left.Value() <= 0) return;
    AdsModify* ads = AdsModify::Instance();
    // A video is deducted only when one is ready, so a press without one costs nothing. watching_
    // is set before ShowVideo so that a callback that runs at once can still clear it.
    if (ads->IsVideoReady()) {
        left.SetValue(left.Value() - 1);
        watching_ = true;
    }
    // The callbacks hold a Ref and test it, because the popup may be gone by the time the ad ends.
    const rt::Ref<DailyMoneyMenu> menu(this);
    ads->ShowVideo(
        [menu] {
            if (menu) menu->Watched();
        },
        [menu] {
            if (menu) menu->watching_ = false;
        });
}

void DailyMoneyMenu::Watched() {
    watching_ = false;
    rolling_ = true;
    rt::SetActive(go_pickupBtn, false);
    rt::SetActive(go_ReturnBtn, false);
    rt::SetActive(go_result, true);
    // The + 1 lets kMost itself be drawn.
    const int r = rt::Random::Range(kLeast, kMost + 1);
    Manager* manager = Manager::Instance();
    // Saved at once: today's video is already spent and saved with the timers.
    manager->SetBaseInfo(EnumList::BASEINFOTYPE::Money_0, r, true);
    manager->Save_BaseInfo();
    // Stops a sequence left from an earlier roll before its handle is replaced.
    roll_.Kill();
    roll_ = rt::Tweens::Sequence();
    ToResultTween(kLeast, kMost, kFastRoll.loops, kFastRoll.seconds);
    ToResultTween(kLeast, kMost, kSlowRoll.loops, kSlowRoll.seconds);
    // Ends on r instead of kMost, so the label comes to rest on the amount that was paid.
    ToResultTween(kLeast, r, 1, kLastRollSeconds);
    roll_.AppendInterval(kPauseSeconds).AppendCallback([menu = rt::Ref<DailyMoneyMenu>(this), r] {
        if (menu) menu->Rolled(r);
    });
    roll_.SetTarget(this);
}

// Appends to roll_, so the sequence must have been created first.
void DailyMoneyMenu::ToResultTween(int start, int to, int loop, float dur) {
    for (int i = 0; i < loop; ++i)
        roll_.Append(rt::Tweens::Count(start, to, dur, [label = resultLabel](int n) {
                         if (label) label->text = rt::Format("x {0}", n);
                     }).SetEase(rt::Ease::Linear));
}

// Only the return button comes back; the pickup button stays hidden until the next Show.
void DailyMoneyMenu::Rolled(int r) {
    rolling_ = false;
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
    ResultPop(r);
    rt::SetActive(go_ReturnBtn, true);
}

void DailyMoneyMenu::ResultPop(int r) {
    NativePopupManager::Popup("领取成功", ResultText(r), "ok", "", "", nullptr, nullptr, nullptr);
}

std::string DailyMoneyMenu::ResultText(int r) {
    for (const Message& message : kMessages)
        if (r < message.below) return message.text;
    // Reached only by an amount above kMost, which still gets the top message.
    return kMessages[std::size(kMessages) - 1].text;
}
