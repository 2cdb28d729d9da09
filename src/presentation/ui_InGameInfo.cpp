/*
 * Writes stage values into the HUD widgets as the game reports them, and animates the few that
 * change over time. Health, ammunition and the cool-downs share one scheme: an Init call stores
 * the reciprocal of the total and fills the bar, and later calls multiply by it, so Init has to
 * come first whenever a total changes. Update advances the shake, both cool-downs and the banner
 * fade by one frame; these idle until their own call starts them. Widget references and list
 * entries may be unset, and the helpers here skip those.
 */
#include "presentation/ui_InGameInfo.hpp"

#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/ui_Text_Localization.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

namespace {

// From this stage on the banner names no number: the stages past the story are bonus stages.
constexpr int kBonusStage = 40;
// The difficulty names are texts 5..8, one per level.
constexpr int kLevelText = 5;
// SetStage accepts levels 0 to 3, which map to texts 5 to 8.
constexpr int kLevels = 4;
// The banner stands this long before it starts to fade, and fades over one second.
constexpr float kBannerHold = 3.0f;
constexpr float kWidgetShake = 10.0f;
constexpr float kWidgetShakeTime = 1.0f;
// The second NPC is met from stage 16 to stage 24 and again from stage 34.
constexpr int kNpc02From = 16, kNpc02To = 24, kNpc02Again = 33;
// Three earned stars appear after 0.3, 0.5 and 0.7 seconds.
constexpr float kStarFirstDelay = 0.3f, kStarStep = 0.2f;
constexpr float kTalkLife = 3.0f;

std::string Amount(int current, int total) { return std::to_string(current) + " / " + std::to_string(total); }

// Gives null both for an index outside the list and for an unset entry, so callers need a single
// check. Lists may therefore be shorter than the number of slots.
template <class T>
T* At(const std::vector<rt::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

using rt::ui::SetText;

void SetFill(const rt::Ref<rt::ui::Sprite>& sprite, float amount) {
    if (sprite) sprite->fillAmount = amount;
}

void ShowAll(const std::vector<rt::Ref<rt::GameObject>>& list, bool state) {
    for (const auto& go : list) rt::SetActive(go, state);
}

// An unset reference counts as inactive.
bool ActiveSelf(const rt::Ref<rt::GameObject>& go) { return go && go->activeSelf(); }

}  // namespace

void ui_InGameInfo::Describe(rt::TypeDescription<ui_InGameInfo>& t) {
    t.Field("img_Hp", &ui_InGameInfo::img_Hp)
        .Field("Label_HpAmount", &ui_InGameInfo::Label_HpAmount)
        .Field("img_BulletEnergy", &ui_InGameInfo::img_BulletEnergy)
        .Field("Label_BulletAmount", &ui_InGameInfo::Label_BulletAmount)
        .Field("img_MagazineList", &ui_InGameInfo::img_MagazineList)
        .Field("go_img_StarList", &ui_InGameInfo::go_img_StarList)
        .Field("Label_StageNum", &ui_InGameInfo::Label_StageNum)
        .Field("Label_StageLevel", &ui_InGameInfo::Label_StageLevel)
        .Field("go_img_DamageBg", &ui_InGameInfo::go_img_DamageBg)
        .Field("tm_img_Gun", &ui_InGameInfo::tm_img_Gun)
        .Field("tm_img_Hp", &ui_InGameInfo::tm_img_Hp)
        .Field("tm_BulletFxPos", &ui_InGameInfo::tm_BulletFxPos)
        .Field("tm_fx_BulletList", &ui_InGameInfo::tm_fx_BulletList)
        .Field("sc_ft_FadeOut", &ui_InGameInfo::sc_ft_FadeOut)
        .Field("Label_FadeOut_Lv", &ui_InGameInfo::Label_FadeOut_Lv)
        .Field("Label_FadeOut_Stage", &ui_InGameInfo::Label_FadeOut_Stage)
        .Field("img_Btn_Ctl", &ui_InGameInfo::img_Btn_Ctl)
        .Field("img_Btn_GunImg", &ui_InGameInfo::img_Btn_GunImg)
        .Field("img_Btn_Color", &ui_InGameInfo::img_Btn_Color)
        .Field("go_btn_Key", &ui_InGameInfo::go_btn_Key)
        .Field("go_BtnAttack_1", &ui_InGameInfo::go_BtnAttack_1)
        .Field("go_BtnAttack_2", &ui_InGameInfo::go_BtnAttack_2)
        .Field("go_BtnGunChange", &ui_InGameInfo::go_BtnGunChange)
        .Field("go_BtnItem", &ui_InGameInfo::go_BtnItem)
        .Field("go_btn_Pause", &ui_InGameInfo::go_btn_Pause)
        .Field("img_HammerAmount", &ui_InGameInfo::img_HammerAmount)
        .Field("img_ItemAmount", &ui_InGameInfo::img_ItemAmount)
        .Field("Label_MoneyCount", &ui_InGameInfo::Label_MoneyCount)
        .Field("Label_CashCount", &ui_InGameInfo::Label_CashCount)
        .Field("go_Img_Npc02", &ui_InGameInfo::go_Img_Npc02)
        .Field("BulletNum", &ui_InGameInfo::BulletNum)
        .Field("HpAmount", &ui_InGameInfo::HpAmount)
        .Field("TotalHp", &ui_InGameInfo::TotalHp);
}

// SetMagazine paints the pips with the two bullet colours, so it depends on this having run.
void ui_InGameInfo::Start() {
    Bullet_True = {1.0f, 1.0f, 1.0f, 1.0f};
    Bullet_False = {0.588f, 0.588f, 0.588f, 1.0f};
    Star_True = {255.0f / 255.0f, 206.0f / 255.0f, 0.0f, 1.0f};
    Star_False = {0.588f, 0.588f, 0.588f, 1.0f};
}

void ui_InGameInfo::Update() {
    shake_.run_CameraShake();
    run_Timer(bItemTimer, ItemAmountTime, ItemAmountMul, img_ItemAmount);
    run_Timer(bHammerTimer, HammerAmountTime, HammerAmountMul, img_HammerAmount);
    run_Fade();
}

// ---------------------------------------------------------------- health and ammunition

void ui_InGameInfo::Hp_Init(int totalHp) {
    // With a total of 200 the factor is 0.005, and Hp_Update(50) then fills the bar to 0.25. A
    // total of zero or less takes the factor 1, which avoids a division by zero.
    HpAmount = totalHp > 0 ? 1.0f / static_cast<float>(totalHp) : 1.0f;
    TotalHp = totalHp;
    SetFill(img_Hp, 1.0f);
    SetText(Label_HpAmount, Amount(totalHp, totalHp));
}

void ui_InGameInfo::Hp_Update(int currentHp) {
    SetFill(img_Hp, HpAmount * static_cast<float>(currentHp));
    SetText(Label_HpAmount, Amount(currentHp, TotalHp));
}

void ui_InGameInfo::Bullet_Init(int slot, int totalBullet) {
    // The factor and total arrays hold exactly two slots, so any other slot is dropped before they
    // are indexed.
    if (slot < 0 || slot > 1) return;
    BulletAmount[slot] = totalBullet > 0 ? 1.0f / static_cast<float>(totalBullet) : 1.0f;
    TotalBulletCount[slot] = totalBullet;
    if (auto* bar = At(img_BulletEnergy, slot)) bar->fillAmount = 1.0f;
    if (auto* label = At(Label_BulletAmount, slot)) label->text = Amount(totalBullet, totalBullet);
}

// Sets the bar and label of one gun slot, then moves the next sparkle to the new end of the bar.
// The sparkle is optional: if its ring or the end markers are not set up, the bar and label are
// still updated.
void ui_InGameInfo::Bullet_Update(int slot, int currentBullet) {
    if (slot < 0 || slot > 1) return;
    const float amount = BulletAmount[slot] * static_cast<float>(currentBullet);
    if (auto* bar = At(img_BulletEnergy, slot)) bar->fillAmount = amount;
    if (auto* label = At(Label_BulletAmount, slot)) label->text = Amount(currentBullet, TotalBulletCount[slot]);
    // A sparkle where the bar now ends; the ring of sparkles takes turns.
    if (tm_fx_BulletList.empty()) return;
    rt::Transform* fx = At(tm_fx_BulletList, BulletNum);
    // The turn passes on before the markers are checked, and the remainder keeps the index inside
    // the ring: with three sparkles it runs 0, 1, 2, 0. Taking turns lets an earlier sparkle stay
    // where it was while the next one is placed.
    BulletNum = (BulletNum + 1) % static_cast<int>(tm_fx_BulletList.size());
    // The markers lie in pairs, so slot 0 reads entries 0 and 1, and slot 1 reads entries 2 and 3.
    const rt::Transform* empty = At(tm_BulletFxPos, 2 * slot);
    const rt::Transform* full = At(tm_BulletFxPos, 2 * slot + 1);
    if (!fx || !empty || !full) return;
    // Keeps the sparkle between the two markers even when the count is negative or above the
    // total.
    const float a = std::clamp(amount, 0.0f, 1.0f);
    fx->gameObject()->SetActive(true);
    // Linear blend between the markers: 12 bullets of 30 give 0.4, which puts the sparkle 40
    // percent of the way from the empty end to the full end.
    fx->SetPosition(empty->position() + (full->position() - empty->position()) * a);
}

// With eight pips, a total of 5 and a current count of 3, the first three are bright, the next two
// grey and the last three hidden. A total larger than the list simply shows every pip that is set.
void ui_InGameInfo::SetMagazine(int totalCount, int currentCount) {
    for (int i = 0; i < static_cast<int>(img_MagazineList.size()); ++i) {
        rt::ui::Sprite* pip = img_MagazineList[i].get();
        if (!pip) continue;
        pip->gameObject()->SetActive(i < totalCount);
        pip->color = i < currentCount ? Bullet_True : Bullet_False;
    }
}

void ui_InGameInfo::ShowDamageBg() { rt::SetActive(go_img_DamageBg, true); }

void ui_InGameInfo::OnHpShake() { OnShake(tm_img_Hp.get(), kWidgetShake, kWidgetShakeTime); }

void ui_InGameInfo::OnBulletShake() { OnShake(tm_img_Gun.get(), kWidgetShake, kWidgetShakeTime); }

void ui_InGameInfo::OnShake(rt::Transform* target, float value, float time) { OnShake(target, value, time, false); }

// The health widget, the gun widget and targets passed in by callers all go through the one shake_
// object, which Update advances. The shorter overload passes false for overLap.
void ui_InGameInfo::OnShake(rt::Transform* target, float value, float time, bool overLap) {
    shake_.OnCameraShake(value, time, overLap, target);
}

// ---------------------------------------------------------------- cool-downs

void ui_InGameInfo::OnItemTimer_Init(float time) {
    // Cancels a cool-down in progress and shows the button as ready, with a full fill. A time of 5
    // seconds stores 0.2 as the growth per second; zero or less stores 1, so the division is never
    // by zero.
    bItemTimer = false;
    ItemAmountMul = time > 0.0f ? 1.0f / time : 1.0f;
    SetFill(img_ItemAmount, 1.0f);
}

void ui_InGameInfo::OnItemTimer() {
    // A second use during the cool-down is ignored, so the fill does not jump back to empty.
    if (bItemTimer) return;
    bItemTimer = true;
    ItemAmountTime = 0.0f;
    SetFill(img_ItemAmount, 0.0f);
}

// Same scheme as the item cool-down, with its own flag, clock and factor, so the two can run side
// by side.
void ui_InGameInfo::OnHammerTimer_Init(float time) {
    bHammerTimer = false;
    HammerAmountMul = time > 0.0f ? 1.0f / time : 1.0f;
    SetFill(img_HammerAmount, 1.0f);
}

void ui_InGameInfo::OnHammerTimer() {
    if (bHammerTimer) return;
    bHammerTimer = true;
    HammerAmountTime = 0.0f;
    SetFill(img_HammerAmount, 0.0f);
}

// Takes the flag and clock by reference so that one routine serves both cool-downs. With a factor
// of 0.2 the fill stands at 0.4 after two seconds. The last frame usually overshoots, so the fill
// is capped at 1 while the uncapped amount decides when to stop.
void ui_InGameInfo::run_Timer(bool& running, float& time, float mul, const rt::Ref<rt::ui::Sprite>& fill) {
    if (!running) return;
    time += rt::Time::deltaTime();
    const float amount = time * mul;
    SetFill(fill, std::min(amount, 1.0f));
    if (amount > 1.0f) running = false;
}

// ---------------------------------------------------------------- stage, stars, counters, banner

void ui_InGameInfo::SetStage(int lv, int stage) {
    // Stages count from zero inside the game and from one on screen, so stage 11 reads 12. A level
    // out of range leaves the difficulty label as it was.
    SetText(Label_StageNum, std::to_string(stage + 1));
    if (lv >= 0 && lv < kLevels) SetText(Label_StageLevel, ui_Text_Localization::GetLocalizationText(lv + kLevelText));
}

// Fills in the banner, makes it opaque and starts its clock. The position is not used.
void ui_InGameInfo::OnFade_OutandIn(const glm::vec3& /*pos*/, int lv, int stage) {
    Show_Fade_OutandIn();
    const std::string level = ui_Text_Localization::GetLocalizationText(lv + kLevelText);
    // The manager's current stage decides between number and word, while the number itself comes
    // from the argument: at 39 the banner still shows a number, at 40 it reads Bonus.
    const std::string number = Manager::Instance()->GetCurrentStageNum() < kBonusStage ? std::to_string(stage + 1) : "Bonus";
    for (const auto& label : Label_FadeOut_Lv) SetText(label, level);
    for (const auto& label : Label_FadeOut_Stage) SetText(label, number);
    // An earlier fade left these labels transparent, so they have to be made opaque again before
    // the banner is seen.
    SetFadeAlpha(1.0f);
    for (auto* label : {At(Label_FadeOut_Lv, 0), At(Label_FadeOut_Stage, 0)})
        if (label) label->color = rt::Color{1.0f, 1.0f, 1.0f, 1.0f};
    bFade = true;
    // Starting below zero gives the hold: run_Fade leaves the alpha alone until the clock passes
    // 0, so the banner stands for three seconds and is gone after about four.
    FadeTime = -kBannerHold;
}

// Only switches the banner on. Without bFade, which OnFade_OutandIn sets, it stays until it is
// hidden explicitly.
void ui_InGameInfo::Show_Fade_OutandIn() { rt::SetActive(sc_ft_FadeOut, true); }

void ui_InGameInfo::Hide_Fade_OutandIn() {
    // Clearing the flag also ends a fade in progress, so the banner can be hidden early.
    bFade = false;
    rt::SetActive(sc_ft_FadeOut, false);
}

void ui_InGameInfo::run_Fade() {
    if (!bFade) return;
    FadeTime += rt::Time::deltaTime();
    // At 0.25 the alpha is 0.75. The cap keeps it from going below 0 on the frame that passes 1,
    // after which the banner is switched off.
    if (FadeTime > 0.0f) SetFadeAlpha(1.0f - std::min(FadeTime, 1.0f));
    if (FadeTime > 1.0f) Hide_Fade_OutandIn();
}

void ui_InGameInfo::SetFadeAlpha(float alpha) {
    for (auto* label : {At(Label_FadeOut_Lv, 0), At(Label_FadeOut_Stage, 0)})
        if (label) label->alpha = alpha;
}

// Hides all stars, then has the manager switch on the earned ones one after another.
void ui_InGameInfo::ui_StageStar_Init(int num) {
    ShowAll(go_img_StarList, false);
    const auto stars = Info::GetStar_bool(num);
    Manager* manager = Manager::Instance();
    int scheduled = 0;
    for (std::size_t i = 0; i < stars.size() && i < go_img_StarList.size(); ++i) {
        if (!stars[i]) continue;
        // The delay counts earned stars, not positions: if only the first and third are earned,
        // they appear at 0.3 and 0.5 seconds, with no gap for the second.
        manager->GameObjectActive(go_img_StarList[i].get(), true, kStarFirstDelay + kStarStep * static_cast<float>(scheduled));
        ++scheduled;
    }
}

// Shows the result at once, without delays, and hides the stars that are not earned.
void ui_InGameInfo::ShowStageStar(int num) {
    const auto stars = Info::GetStar_bool(num);
    for (std::size_t i = 0; i < stars.size() && i < go_img_StarList.size(); ++i) rt::SetActive(go_img_StarList[i], stars[i]);
}

void ui_InGameInfo::ui_StageStarFx(rt::GameObject* go) {
    if (!go) return;
    const auto prefab = rt::Resources::Load<rt::Prefab>("Fx/fx_ui_starEnd");
    if (!prefab) {
        spdlog::error("ui_InGameInfo: no effect Fx/fx_ui_starEnd");
        return;
    }
    // glm takes w first, so this quaternion is the identity and adds no rotation.
    rt::Instantiate(*prefab, go->transform()->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), go->transform());
}

// The format groups thousands, so 12500 reads 12,500, and zero still shows as 0.
void ui_InGameInfo::ui_MoneyUpdate(int n) { SetText(Label_MoneyCount, rt::FormatNumber(n, "#,##0")); }

void ui_InGameInfo::ui_CashUpdate(int n) { SetText(Label_CashCount, rt::FormatNumber(n, "#,##0")); }

void ui_InGameInfo::ui_Img_NpcUpdate() {
    const int stage = Manager::Instance()->GetCurrentStageNum();
    // The second bound is exclusive: the portrait shows for 16 to 24, is off for 25 to 33 and
    // returns at 34.
    ui_Img_NpcActive((stage >= kNpc02From && stage <= kNpc02To) || stage > kNpc02Again);
}

void ui_InGameInfo::ui_Img_NpcActive(bool state) { rt::SetActive(go_Img_Npc02, state); }

void ui_InGameInfo::ui_Img_NpcTalk(EnumList::SPEECHBUBBLETYPE type, EnumList::TALK talk, float delayTime) {
    // Stops the pending line first, so a new request replaces one that is still waiting.
    StopCoroutine(co_NpcTalk);
    co_NpcTalk = StartCoroutine(IE_ui_Img_NpcTalk(type, talk, delayTime));
}

rt::Co ui_InGameInfo::IE_ui_Img_NpcTalk(EnumList::SPEECHBUBBLETYPE type, EnumList::TALK talk, float delayTime) {
    co_await rt::WaitForSeconds{delayTime};
    Manager* manager = Manager::Instance();
    // Checked after the wait, because the HUD may have been hidden or play may have ended in the
    // meantime. In that case neither the sound nor the bubble comes.
    if (!gameObject()->activeInHierarchy() || !manager->isGamePlay() || !go_Img_Npc02) co_return;
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
    const glm::vec3 at = go_Img_Npc02->transform()->position() - glm::vec3(0.0f, 0.1f, 0.0f);
    manager->Icons().ShowIconSpeechBubble_Ui(type, talk, EnumList::DIR::Down, at, kTalkLife);
}

// ---------------------------------------------------------------- buttons

void ui_InGameInfo::ui_btn_AttackImg_Update(const EquipArray& equip) {
    // The index is both the equipment slot and the position in the two widget lists; slots without
    // a widget are skipped.
    for (int i = 0; i < static_cast<int>(equip.size()); ++i) {
        if (auto* picture = At(img_Btn_GunImg, i)) picture->spriteName = Info::GetItemImgName(i, equip[i]);
        if (auto* frame = At(img_Btn_Color, i)) frame->color = Info::GetItemColor(equip[i]);
    }
}

void ui_InGameInfo::BtnGunAttack1_Active(bool state) {
    // BtnGunAttack1_Active() returns this stored flag, while btn_GunChange switches the same
    // objects without touching it.
    m_BtnGunAttack1 = state;
    ShowAll(go_BtnAttack_1, state);
}

void ui_InGameInfo::BtnGunAttack2_Active(bool state) {
    m_BtnGunAttack2 = state;
    ShowAll(go_BtnAttack_2, state);
}

void ui_InGameInfo::BtnChangeActive(bool state) {
    m_BtnChangeActive = state;
    rt::SetActive(go_BtnGunChange, state);
}

// Answers from the object itself and not from m_BtnChangeActive, so it also reflects changes made
// elsewhere.
bool ui_InGameInfo::BtnChangeActive() const { return ActiveSelf(go_BtnGunChange); }

void ui_InGameInfo::BtnItemActive(bool state) {
    m_BtnItem = state;
    rt::SetActive(go_BtnItem, state);
}

bool ui_InGameInfo::BtnItemActive() const { return ActiveSelf(go_BtnItem); }

void ui_InGameInfo::BtnPauseActive(bool state) { rt::SetActive(go_btn_Pause, state); }

bool ui_InGameInfo::BtnPauseActive() const { return ActiveSelf(go_btn_Pause); }

// Passing true shows the button and false hides it. Buttons other than the attack button are
// ignored.
void ui_InGameInfo::CtlBtn_Hide(EnumList::BTNLIST btn, bool state) {
    if (btn != EnumList::BTNLIST::btn_Attack) return;
    if (auto* attack = At(img_Btn_Ctl, 0)) attack->gameObject()->SetActive(state);
}

void ui_InGameInfo::ui_btn_AttackAllHide() {
    // Goes through the setters so that the two stored gun flags are cleared along with the
    // objects.
    CtlBtn_Hide(EnumList::BTNLIST::btn_Attack, false);
    BtnGunAttack1_Active(false);
    BtnGunAttack2_Active(false);
}

void ui_InGameInfo::btn_GunChange(rt::GameObject* go) {
    if (go) go->Restart();
    // Flips between 0 and 1. At 1 the first attack set is visible, at 0 the second, so one of them
    // is always switched off as the other comes on.
    BtnGunNum = 1 - BtnGunNum;
    ShowAll(go_BtnAttack_1, BtnGunNum == 1);
    ShowAll(go_BtnAttack_2, BtnGunNum == 0);
}

void ui_InGameInfo::btn_Gun_Init() {
    // btn_GunChange flips this to 0, so the starting state is the second set shown and the first
    // hidden. The null argument skips the restart.
    BtnGunNum = 1;
    btn_GunChange(nullptr);
}

void ui_InGameInfo::ShowBtnKey() { rt::SetActive(go_btn_Key, true); }

void ui_InGameInfo::HideBtnKey() { rt::SetActive(go_btn_Key, false); }

void ui_InGameInfo::btn_Key() { Manager::Instance()->btn_Key(); }

// ---------------------------------------------------------------- where flying icons land

rt::Transform* ui_InGameInfo::MoneyLabel() { return Label_MoneyCount ? Label_MoneyCount->transform() : nullptr; }

rt::Transform* ui_InGameInfo::CashLabel() { return Label_CashCount ? Label_CashCount->transform() : nullptr; }

// Gives null for a slot outside the list as well as for an unset label, so callers have to check
// the result.
rt::Transform* ui_InGameInfo::BulletLabel(int slot) {
    rt::ui::Label* label = At(Label_BulletAmount, slot);
    return label ? label->transform() : nullptr;
}

rt::Transform* ui_InGameInfo::ItemButton() { return go_BtnItem ? go_BtnItem->transform() : nullptr; }
