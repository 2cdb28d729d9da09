/*
 * Runs the result screen of a finished stage. Show resets everything through Init, grants the
 * health refund and the new item, and reads the stage's money into EndMoney, on which the later
 * counts and payments build. Update then drives the money count, the timed reveal of stars and map
 * button, and one multiplier count at a time. A multiplier button pays through CashMul or a
 * watched video, and both end in PayMultiplier, which saves before it animates. The reveal and the
 * multiplier count share go_btn_GoMenu, with bMoneyMul settling which of them shows it.
 */
#include "meta/StageComplete.hpp"

#include "core/Info.hpp"
#include "core/csKey.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "meta/RevealSteps.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/Prefab.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/time/Random.hpp"
#include "platform/time/Time.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/AtNumber.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/ProgressBar.hpp"
#include "rewards/AdsModify.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;

constexpr int kStarCount = 3;
// Step numbers are indices into ShowTime: 0 to 2 are the stars and 3 is the map button. This one
// has to stay kStarCount - 1.
constexpr int kLastStarStep = 2;
constexpr int kMapButtonStep = 3;
// The count code passes elapsed seconds straight to Blend as the fraction, which is right only
// while this is 1. Another duration would need a division there.
constexpr float kCountSeconds = 1.0f;
constexpr float kCashShakeStrength = 10.0f;
constexpr float kCashShakeSeconds = 0.5f;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kBonusCountSeconds = 1.5f;
constexpr int kBonusMin = 6;
constexpr int kBonusMax = 10;
constexpr int kNewItemStage = 8;

using rt::ui::SetText;

void SetNumber(rt::ui::Label* label, int value) { SetText(label, std::to_string(value)); }

// Linear blend with the fraction cut off: from 100 to 300 at 0.25 gives 150. Large amounts can
// lose precision as floats, so the callers write the exact integer when a count ends.
int Blend(int start, int end, float t) {
    return static_cast<int>(static_cast<float>(start) + static_cast<float>(end - start) * t);
}

}  // namespace

void StageComplete::Describe(rt::TypeDescription<StageComplete>& t) {
    t.Field("ShowTime", &StageComplete::ShowTime)
        .Field("go_Star", &StageComplete::go_Star)
        .Field("go_fx_GetStar", &StageComplete::go_fx_GetStar)
        .Field("go_addHealthTip", &StageComplete::go_addHealthTip)
        .Field("Label_AddHealthCount", &StageComplete::Label_AddHealthCount)
        .Field("go_NewItem", &StageComplete::go_NewItem)
        .Field("Label_GetMoney", &StageComplete::Label_GetMoney)
        .Field("go_MoneyMul", &StageComplete::go_MoneyMul)
        .Field("Label_MoneyMul", &StageComplete::Label_MoneyMul)
        .Field("btn_mul_video", &StageComplete::btn_mul_video)
        .Field("btn_super_video", &StageComplete::btn_super_video)
        .Field("SuperVideoProgressBar", &StageComplete::SuperVideoProgressBar)
        .Field("SuperVideoResultLabel", &StageComplete::SuperVideoResultLabel)
        .Field("go_MulLabel", &StageComplete::go_MulLabel)
        .Field("Label_MulList", &StageComplete::Label_MulList)
        .Field("tm_MulPos", &StageComplete::tm_MulPos)
        .Field("go_img_X", &StageComplete::go_img_X)
        .Field("Label_CashCount", &StageComplete::Label_CashCount)
        .Field("tm_Cash", &StageComplete::tm_Cash)
        .Field("go_alarm_Cube", &StageComplete::go_alarm_Cube)
        .Field("go_btn_GoMenu", &StageComplete::go_btn_GoMenu)
        .Field("go_fx_Money", &StageComplete::go_fx_Money)
        .Field("go_fx_BtnMoneyMul", &StageComplete::go_fx_BtnMoneyMul);
}

// ---------------------------------------------------------------- opening

void StageComplete::Show() {
    Manager* manager = Manager::Instance();
    // The previous result's multiplier press turned this off, so it has to come back on for the
    // new result.
    rt::SetActive(go_MoneyMul, true);
    rt::SetActive(go_alarm_Cube, false);
    manager->Save_StageStar();
    Init();
    gameObject()->SetActive(true);
    // Must come before HealthRefund, which reads the third entry, and before the reveal, which
    // reads one entry per star.
    ShowState = Info::GetStar_bool(manager->GetCurrentStageStar());
    HealthRefund();
    NewItem_Check();

    SetNumber(Label_GetMoney.get(), 0);
    // Kept for the whole result: the count, the multiplier labels and the payments all use this
    // figure and not the player's balance.
    EndMoney = manager->GetObtatinMoney(BASEINFOTYPE::Money_0);
    // With every level open the stage's money is paid once more (the game flow saves it next).
    if (manager->GetAllStageLv()) manager->SetBaseInfo(BASEINFOTYPE::Money_0, EndMoney, true);
    CashCount = manager->GetBaseInfo(BASEINFOTYPE::CashCount);
    SetNumber(Label_CashCount.get(), CashCount);
    ShowSeparators(0);
}

void StageComplete::Init() {
    // Counts this completion in all three stored counters, so Init may run only once per result.
    // It comes before SuperVideo_Init and the progress bar, which read the raised superVideo
    // value.
    for (StoredCounter* counter : {&superVideo, &instalInterval, &rateInterval}) counter->Set(counter->Get() + 1);
    bShowObtainMoney = true;
    MoneyTime = 0.0f;  // a later completion counts up again
    RevealSteps::Reset(ShowNum, OpenTime, bStop);
    for (const auto& star : go_Star) rt::SetActive(star, false);
    // Effects made by the last reveal are destroyed and the list emptied, so they don't pile up
    // when the screen is reused.
    for (const auto& fx : madeEffects_) rt::Destroy(fx.get());
    madeEffects_.clear();
    rt::SetActive(go_addHealthTip, false);
    rt::SetActive(go_btn_GoMenu, false);
    SuperVideo_Init();
    SetText(SuperVideoResultLabel.get(), "");  // the last bonus belongs to the last result
    if (SuperVideoProgressBar)
        SuperVideoProgressBar->SetValue(static_cast<float>(superVideo.Get()) / Info::StageEndSuperVideoCount);
    bMoneyMul = false;
    for (const auto& label : Label_MoneyMul) SetText(label.get(), rt::Format("X{0}", Info::StageEndMultiMoney));
    // Restarts the anchor positions, so the next multiplier label takes the first place again.
    MulPosNum = 0;
    rt::SetActive(go_MulLabel, false);
    for (const auto& label : Label_MulList)
        if (label) rt::SetActive(label->gameObject(), false);
}

void StageComplete::SuperVideo_Init() {
    // The super video needs both enough completions and a ready video. The plain video button is
    // shown exactly when this is false, so the two aren't offered together.
    const bool available = superVideo.Get() >= Info::StageEndSuperVideoCount && VideoReady();
    if (btn_super_video) btn_super_video->SetIsEnabled(available);
    rt::SetActive(btn_mul_video, !available);
    // The old pulse is stopped first and the scale set back to 1, since the loop may have been
    // caught mid-swing and a second one would fight over the same scale.
    superVideoScale.Kill();
    if (!btn_super_video) return;
    rt::Transform* pulse = btn_super_video->transform();
    pulse->SetLocalScale(glm::vec3(1.0f));
    if (!available) return;
    superVideoScale = rt::Tweens::Scale(pulse, glm::vec3(kPulseScale, kPulseScale, 1.0f), kPulseSeconds)
                          .SetEase(rt::Ease::Linear)
                          .SetLoops(-1, rt::LoopType::Yoyo)
                          .SetUpdate(true);
}

void StageComplete::HealthRefund() {
    // Only the third star refunds the health. The format writes a fraction as a percentage with
    // one decimal, so 0.05 reads as 5.0 percent.
    if (!ShowState[2]) return;
    rt::SetActive(go_addHealthTip, true);
    SetText(Label_AddHealthCount.get(), rt::Format("+{0:P1}", Info::GameSpendHealthCount));
    auto& health = Manager::Instance()->GetInGameInfo().HealthCount();
    health.SetValue(health.Value() + Info::GameSpendHealthCount);
}

void StageComplete::NewItem_Check() {
    Manager* manager = Manager::Instance();
    constexpr int item = static_cast<int>(EnumList::EQUIPWEAPON::Item);
    // A negative first inventory value is taken as not owned yet. Playing the stage again
    // therefore grants nothing once the value is zero or more, and go_NewItem stays hidden.
    const bool grant = manager->GetCurrentStageNum() == kNewItemStage && manager->PlayerNum == 0 &&
                       manager->GetInventory(0, item, 0)[0] < 0;
    if (grant) manager->SetExpInventoryItem(0, item, 0, 0, 0);
    rt::SetActive(go_NewItem, grant);
}

// ---------------------------------------------------------------- every frame

void StageComplete::Update() {
    CashShake_Update();
    ObtainMoney_Update();
    MoneyMul_Update();
    // Runs after the money count on purpose: if that count starts a multiplier in this frame,
    // bMoneyMul is already set when the map button's step tests it. At most one step runs per
    // frame.
    if (const auto step = RevealSteps::Advance(ShowTime, rt::Time::unscaledDeltaTime(), ShowNum, OpenTime, bStop))
        ShowStep(*step);
}

void StageComplete::ShowStep(int step) {
    Manager* manager = Manager::Instance();
    if (step < kStarCount) {
        rt::GameObject* star = rt::At(go_Star, step);
        if (!star) return;
        // Restarts the star's parent before the star itself is switched on or left off according
        // to ShowState.
        if (rt::Transform* parent = star->transform()->parent()) parent->gameObject()->Restart();
        star->SetActive(ShowState[static_cast<std::size_t>(step)]);
        // Remembered in madeEffects_ so that the next Init can remove it.
        if (go_fx_GetStar) madeEffects_.emplace_back(rt::Instantiate(*go_fx_GetStar, star->transform()->parent()));
        if (step == kLastStarStep) manager->OnTimeScale(-0.1f);
    } else if (step == kMapButtonStep) {
        // A multiplier still counting shows the button itself when it ends.
        if (!bMoneyMul) rt::SetActive(go_btn_GoMenu, true);
    } else {
        // Any step after the map button lands here, so ShowTime needs a fifth entry for the game
        // to be stopped.
        manager->GameStop();
    }
}

void StageComplete::ObtainMoney_Update() {
    if (!bShowObtainMoney) return;
    // This count follows game time, unlike the reveal, the multiplier count and the shake, which
    // use unscaled time.
    MoneyTime += rt::Time::deltaTime();
    SetNumber(Label_GetMoney.get(), Blend(0, EndMoney, std::min(MoneyTime, kCountSeconds)));
    if (MoneyTime <= kCountSeconds) return;
    SetNumber(Label_GetMoney.get(), EndMoney);
    bShowObtainMoney = false;
    if (!Manager::Instance()->GetAllStageLv()) return;
    // Only shows the second payment; the money itself was added in Show. With 100 earned, label 0
    // counts from 100 to 200.
    ui_ShowMulType(0, EndMoney * 2);
    OnMoneyMul(0, EndMoney, EndMoney * 2);
    ShowSeparators(MulPosNum);
}

void StageComplete::MoneyMul_Update() {
    if (!bMoneyMul) return;
    MoneyMulTime += rt::Time::unscaledDeltaTime();
    rt::ui::Label* label = rt::At(Label_MulList, MoneyMulTypeNum);
    // Time past the limit takes the branch below, so Blend never gets a fraction above 1 here.
    if (MoneyMulTime <= kCountSeconds) {
        SetNumber(label, Blend(MoneyMulStartValue, MoneyMulEndValue, MoneyMulTime));
        return;
    }
    SetNumber(label, MoneyMulEndValue);
    bMoneyMul = false;
    // The map button was hidden when the count started, so it is shown here even if its reveal
    // step has already passed.
    rt::SetActive(go_btn_GoMenu, true);
}

void StageComplete::CashShake_Update() {
    if (cashShakeTime_ <= 0.0f || !tm_Cash) return;
    cashShakeTime_ -= rt::Time::unscaledDeltaTime();
    if (cashShakeTime_ <= 0.0f) {
        tm_Cash->SetLocalPosition(cashRest_);
        return;
    }
    // The jolt fades linearly with the time left: at 0.25 s of 0.5 s the strength is 10 x 0.5 = 5.
    // Only x and y are used, and it is added to the rest position, so the offsets don't add up
    // over frames.
    const glm::vec3 jolt = rt::Random::insideUnitSphere() * kCashShakeStrength * (cashShakeTime_ / kCashShakeSeconds);
    tm_Cash->SetLocalPosition(cashRest_ + glm::vec3(jolt.x, jolt.y, 0.0f));
}

void StageComplete::btn_img_CashShake() {
    if (!tm_Cash) return;
    // The rest position is taken only when no shake is running. A second press during a shake
    // would otherwise store a jolted position, and the icon would settle there.
    if (cashShakeTime_ <= 0.0f) cashRest_ = tm_Cash->localPosition();
    cashShakeTime_ = kCashShakeSeconds;
}

// ---------------------------------------------------------------- multipliers

void StageComplete::ui_ShowMulType(int type, int value) {
    rt::ui::Label* label = rt::At(Label_MulList, type);
    rt::SetActive(go_MulLabel, true);
    if (label) {
        label->gameObject()->SetActive(true);
        // The type picks the label, while MulPosNum picks the place, so labels line up in the
        // order they appear. The number grows even if a label is missing.
        if (rt::Transform* anchor = rt::At(tm_MulPos, MulPosNum)) label->transform()->SetPosition(anchor->position());
        SetNumber(label, value);
    }
    ++MulPosNum;
    if (go_fx_Money) go_fx_Money->Restart();
    Sound::Instance()->Play(Sound::SOUNDMENU::MoneyMul);
}

void StageComplete::OnMoneyMul(int type, int start, int end) {
    // There is a single set of count variables, so a multiplier still counting is jumped to its
    // final value before they are overwritten.
    if (bMoneyMul) SetNumber(rt::At(Label_MulList, MoneyMulTypeNum), MoneyMulEndValue);
    bMoneyMul = true;
    MoneyMulTypeNum = type;
    MoneyMulStartValue = start;
    MoneyMulEndValue = end;
    MoneyMulTime = 0.0f;
    rt::SetActive(go_btn_GoMenu, false);
}

void StageComplete::ShowSeparators(int count) {
    // Shows the first `count` separators and hides the rest; zero hides them all.
    for (int i = 0; i < static_cast<int>(go_img_X.size()); ++i) rt::SetActive(rt::At(go_img_X, i), i < count);
}

bool StageComplete::MultiplierOffered() const { return go_MoneyMul && go_MoneyMul->activeSelf(); }

void StageComplete::btn_MoneyMul(rt::GameObject* button) {
    const auto type = button ? rt::ui::AtNumber(button->name()) : std::nullopt;
    // Ignores a missing button, a name without a number, a number outside the known range and any
    // press after the offer has been hidden.
    if (!type || *type < kMulVideo || *type > kMulSuperVideo || !MultiplierOffered()) return;
    if (*type == kMulCash) {
        // A refused press returns before the buttons are hidden, so the player can still choose
        // another multiplier.
        if (!CashMul()) return;
    } else if (!PlayVideo(*type)) {
        return;
    }
    // One multiplier per result: the buttons go, whatever the video turns out to give.
    if (go_fx_BtnMoneyMul) {
        go_fx_BtnMoneyMul->transform()->SetPosition(button->transform()->position());
        go_fx_BtnMoneyMul->Restart();
    }
    rt::SetActive(go_MoneyMul, false);
}

bool StageComplete::CashMul() {
    Manager* manager = Manager::Instance();
    // A balance equal to the price is enough. The check comes before any change, so a refusal
    // costs nothing and just shows the alarm.
    if (manager->GetBaseInfo(BASEINFOTYPE::CashCount) < kCashMulPrice) {
        rt::SetActive(go_alarm_Cube, true);
        return false;
    }
    // The price and the money go into the one base-information save together.
    manager->SetBaseInfo(BASEINFOTYPE::CashCount, -kCashMulPrice, true);
    CashCount = manager->GetBaseInfo(BASEINFOTYPE::CashCount);
    SetNumber(Label_CashCount.get(), CashCount);
    // Label 2 is also used by the super video; the two don't meet, as one result accepts a single
    // multiplier.
    PayMultiplier(2, kCashMulFactor);
    return true;
}

void StageComplete::PayMultiplier(int label, int factor) {
    Manager* manager = Manager::Instance();
    // With 100 earned and a factor of 3, this pays 300, and the label then counts from 100 to 300.
    // Saving comes before the animation, so leaving early doesn't lose the money.
    manager->SetBaseInfo(BASEINFOTYPE::Money_0, EndMoney * factor, true);
    manager->Save_BaseInfo();
    ui_ShowMulType(label, EndMoney);
    OnMoneyMul(label, EndMoney, EndMoney * factor);
    ShowSeparators(MulPosNum);
}

void StageComplete::btn_GoMenu() {
    Manager* manager = Manager::Instance();
    manager->SaveAddVideTime();
    // Later reveal steps stop the game, so the time scale is set to 1 before the menu is opened.
    manager->OnTimeScale(1.0f);
    manager->btn_GoMenu();
}

bool StageComplete::VideoReady() const { return AdsModify::Instance()->IsVideoReady(); }

bool StageComplete::PlayVideo(int type) {
    AdsModify* ads = AdsModify::Instance();
    // Only the plain video is tested here and can refuse the press; readiness for the super video
    // was tested when SuperVideo_Init enabled its button.
    if (type == kMulVideo && !ads->IsVideoReady()) return false;
    // A video closed early gives nothing; the buttons are gone all the same.
    ads->ShowVideo([screen = rt::Ref<StageComplete>(this), type] {
        // The video may outlast the screen, so the reference is tested before the reward is paid.
        if (screen) screen->VideoWatched(type);
    }, {});
    return true;
}

void StageComplete::VideoWatched(int type) {
    if (type == kMulVideo) {
        Manager::Instance()->SaveAddVideTime();
        csKey::ZeroVideoTime(csKey::VIDETIMELIST::MoneyMul);
        PayMultiplier(1, Info::StageEndMultiMoney);
        return;
    }
    // The upper bound is exclusive, hence the + 1: the factor is 6 to 10.
    const int factor = rt::Random::Range(kBonusMin, kBonusMax + 1);
    // Zeroed before the pay, so the bonus can never be offered twice for one video.
    superVideo.Set(0);
    PayMultiplier(2, factor);
    // Stops an earlier count, which would write to the same label as the new one. The new count
    // captures the label by value and so doesn't depend on this screen.
    superVideoCount.Kill();
    superVideoCount = rt::Tweens::Count(0, factor, kBonusCountSeconds, [label = SuperVideoResultLabel](int n) {
                          if (label) label->text = rt::Format("X {0}", n);
                      })
                          .SetEase(rt::Ease::Linear)
                          .SetUpdate(true);
}
