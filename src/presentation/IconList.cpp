/*
 * Puts up the stage's floating marks: button hints, damage numbers, flying money and ammunition,
 * counters, bubbles and health bars. Init fills the pools from their templates; the show calls
 * then take an inactive entry, place it and switch it on, and an entry is free again once its
 * object is off. Flying icons carry a callback that runs on arrival, which is when money and cash
 * are credited. Some calls return a slot number that the caller must keep to move or hide that
 * same mark.
 */
#include "presentation/IconList.hpp"

#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/StageHud.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/UiProjection.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "presentation/FollowText.hpp"
#include "presentation/HpList.hpp"
#include "presentation/Icon_GunLoad.hpp"
#include "presentation/Icon_ItemKey.hpp"
#include "presentation/MarkerSlots.hpp"
#include "presentation/MoveMoney.hpp"
#include "presentation/MoveMoneyCtl.hpp"
#include "presentation/SpeechBubble.hpp"
#include "presentation/ui_HpBar.hpp"
#include "presentation/ui_IngameBulletCount.hpp"
#include "presentation/ui_IngameTimer.hpp"

#include <spdlog/spdlog.h>

#include <string>
#include <utility>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;

// A missing object or label is passed over, so a template without a label shows its icon with no
// number.
void SetText(rt::GameObject* go, int n) {
    if (auto* label = go ? go->GetComponent<rt::ui::Label>() : nullptr) label->text = std::to_string(n);
}

rt::GameObject* FirstChild(FollowText& marker) {
    rt::Transform* tm = marker.transform();
    return tm->childCount() > 0 ? tm->GetChild(0)->gameObject() : nullptr;
}

}  // namespace

// ---- making the pools

void IconList::Init() {
    // Runs once: a second pass would append another set of markers to every pool.
    if (made_) return;
    made_ = true;
    Fill(FollowText_MoneyList, go_ui_Money, kMoneyIcons);
    Fill(FollowText_CashList, go_ui_Cash, kCashIcons);
    if (go_ui_Bullet)
        Fill(FollowText_BulletList, go_ui_Bullet, kBulletIcons);
    else
        spdlog::error("IconList: no bullet icon template");
    Fill(FollowText_DamageList, go_ui_Damage, kDamageNumbers);
    Fill(FollowText_FinishIconList, go_ui_FinishIcon, kFinishMarks);
    // Hint marks need the finish icon's template as well as their own, which Fill checks.
    if (go_ui_FinishIcon) Fill(FollowText_FinishHintIconList, go_ui_FinishHintIcon, kFinishMarks);
    Fill(FollowText_MineCountList, go_ui_MineCount, kMineCounters);
    // Flights are collected after the markers exist, since they are found among the markers'
    // children.
    FillFlights(FollowText_MoneyList, sc_MoveMoney_MoneyList);
    FillFlights(FollowText_CashList, sc_MoveMoney_CashList);
    FillFlights(FollowText_BulletList, sc_MoveMoney_BulletList);
    // These hints are set up by content rather than made here, so they may start switched on.
    MarkerSlots::HideAll(go_Icon_HammerList);
    if (sc_HpList) sc_HpList->Init();
}

// Adds only copies that carry a FollowText, so a pool can end up smaller than count. Code that
// picks from the pools relies on this and dereferences entries without a null check.
void IconList::Fill(Markers& list, const std::shared_ptr<rt::Prefab>& prefab, int count) {
    if (!prefab) return;
    rt::Camera* game = GameCamera();
    rt::Camera* ui = FollowText::UiCamera();
    for (int i = 0; i < count; ++i) {
        rt::GameObject* go = MarkerSlots::Make(*prefab, *transform());
        auto* marker = go ? go->GetComponent<FollowText>() : nullptr;
        if (!marker) continue;
        // Either camera may still be null here; the marker then looks for it itself when it is
        // placed.
        marker->SetCamera_Init(game, ui);
        list.emplace_back(marker);
    }
}

// Adds one entry for each marker, null where it has no MoveMoney, so that flights[i] always
// belongs to list[i]. Skipping the nulls would shift the later flights onto the wrong icons.
void IconList::FillFlights(const Markers& list, std::vector<rt::Ref<MoveMoney>>& flights) {
    for (const auto& marker : list) flights.emplace_back(marker->GetComponentInChildren<MoveMoney>(true));
}

// The camera set in content wins over the manager's stage camera.
rt::Camera* IconList::GameCamera() const { return sc_GameCamera ? sc_GameCamera.get() : FollowText::GameCamera(); }

// Falls back on the shared list, which is created if the scene has none, so there is always one to
// ask.
HpList& IconList::Bars() { return sc_HpList ? *sc_HpList : *HpList::Instance(); }

// Places the marker before switching it on, so it does not appear at its last spot. One that is
// still on is switched off first, because only a real change from off to on starts it afresh.
void IconList::ShowAt(FollowText& marker, const glm::vec3& pos) {
    marker.SetPos(pos);
    rt::GameObject* go = marker.gameObject();
    if (go->activeSelf()) go->SetActive(false);
    go->SetActive(true);
}

// Places the hint just this once. Nothing here follows the point, so a hint over something that
// moves needs another call with the new position.
void IconList::SetIconPos(rt::GameObject* go, const glm::vec3& pos) {
    rt::Camera* game = GameCamera();
    rt::Camera* ui = FollowText::UiCamera();
    if (go && game && ui) rt::UiProjection::Place(*go->transform(), pos, *game, *ui, false);
}

// ---- button hints

IconList::Hints* IconList::HintsOf(EnumList::BTNLIST type) {
    using BTNLIST = EnumList::BTNLIST;
    // Both move directions share one list, so their slot numbers come from the same range and must
    // not be taken for separate hints.
    switch (type) {
        case BTNLIST::btn_MoveLeft:
        case BTNLIST::btn_MoveRight: return &go_Icon_AttackList;
        case BTNLIST::btn_Hammer: return &go_Icon_HammerList;
        case BTNLIST::btn_Jump: return &go_Icon_JumpList;
        case BTNLIST::btn_Push: return &go_Icon_PushList;
        case BTNLIST::TriggetItem_Key: return &go_Icon_KeyList;
        default: return nullptr;
    }
}

// A negative n asks for a free slot, and the number returned is what the caller passes next time.
// With slots 0 and 1 showing, -1 gives 2; calling again with 2 moves that same hint. A type
// without hints returns 0 and an n past the end comes back unchanged, so the result alone does not
// tell that a hint is showing.
int IconList::ShowIcon(EnumList::BTNLIST type, int n, const glm::vec3& pos) {
    Hints* hints = HintsOf(type);
    if (!hints) return 0;
    if (n < 0) n = MarkerSlots::FirstInactive(*hints);
    if (!MarkerSlots::InRange(*hints, n)) return n;
    rt::GameObject* hint = (*hints)[n].get();
    if (!hint->activeSelf()) hint->SetActive(true);
    SetIconPos(hint, pos);
    return n;
}

void IconList::IconHide(EnumList::BTNLIST type, int n) {
    Hints* hints = HintsOf(type);
    // A slot number that was never given out, such as -1, is ignored, so callers may hide without
    // checking.
    if (hints && MarkerSlots::InRange(*hints, n)) (*hints)[n]->SetActive(false);
}

int IconList::ShowIconHammer(int n, const glm::vec3& pos) { return ShowIcon(EnumList::BTNLIST::btn_Hammer, n, pos); }

void IconList::IconHammerHide(int n) {
    if (n < 0) {
        spdlog::error("IconHammerHide Num Error");
        return;
    }
    IconHide(EnumList::BTNLIST::btn_Hammer, n);
}

// Leaves out the damage numbers, the countdown and the health bars, which have to be hidden
// through their own calls.
void IconList::IconHideAll() {
    for (Hints* hints : {&go_Icon_HammerList, &go_Icon_JumpList, &go_Icon_AttackList, &go_Icon_PushList,
                         &go_Icon_KeyList})
        MarkerSlots::HideAll(*hints);
    for (Markers* markers : {&FollowText_MoneyList, &FollowText_CashList, &FollowText_BulletList, &FollowText_GunLoad,
                             &FollowText_FinishIconList, &FollowText_FinishHintIconList, &FollowText_MineCountList,
                             &FollowText_BulletZero})
        MarkerSlots::HideAll(*markers);
    for (Bubbles* bubbles : {&sc_SpeechBubble_Think, &sc_SpeechBubble_Talk, &sc_SpeechBubble_Angry})
        MarkerSlots::HideAll(*bubbles);
    rt::SetActive(MarkerSlots::ObjectOf(sc_BulletCount), false);
    rt::SetActive(MarkerSlots::ObjectOf(sc_Icon_ItemKey), false);
    if (sc_MoveMoney) sc_MoveMoney->Hide();
}

// ---- damage numbers

void IconList::ShowIconDamage(const glm::vec3& pos, int n) {
    // FirstInactive's answer is used as an index unchecked, so an empty pool has to be turned away
    // first. The other pools picked from this way do the same.
    if (FollowText_DamageList.empty()) return;
    FollowText& marker = *FollowText_DamageList[MarkerSlots::FirstInactive(FollowText_DamageList)];
    ShowAt(marker, pos);
    // The damage label sits on the marker's first child, unlike the mine counter's, which is on
    // the marker object itself.
    SetText(FirstChild(marker), n);
}

void IconList::HideIconDamage_All() { MarkerSlots::HideAll(FollowText_DamageList); }

// ---- money and cash

void IconList::Fly(const Markers& icons, const std::vector<rt::Ref<MoveMoney>>& flights, const glm::vec3& pos,
                   rt::Transform* counter, Delegate_Void onArrive) {
    // The callback travels only with a flight. If the pool is empty or the icon has no MoveMoney,
    // onArrive is dropped and whatever it would have credited is not added.
    if (icons.empty()) return;
    const int i = MarkerSlots::FirstInactive(icons);
    ShowAt(*icons[i], pos);
    if (i < static_cast<int>(flights.size()) && flights[i])
        flights[i]->SetEndPos(icons[i]->gameObject(), counter, std::move(onArrive));
}

// Each unit of count flies as its own icon and is credited on its own arrival. With a
// StageMoneyValue of 10, a count of 3 adds 10 three times; zero or less shows nothing.
void IconList::ShowIconMoney(const glm::vec3& pos, int count) {
    for (int i = 0; i < count; ++i) ShowIconMoney(pos);
}

void IconList::ShowIconCash(const glm::vec3& pos, int count) {
    for (int i = 0; i < count; ++i) ShowIconCash(pos);
}

void IconList::ShowIconMoney(const glm::vec3& pos) {
    Manager* manager = Manager::Find();
    // The callback holds a bare this, so the icon list has to outlive the flights it starts.
    // Without a manager the counter is null, though the icon is still shown.
    Fly(FollowText_MoneyList, sc_MoveMoney_MoneyList, pos, manager ? manager->Hud().MoneyLabel() : nullptr,
        [this] { OnMoneyAddOne(); });
}

void IconList::ShowIconCash(const glm::vec3& pos) {
    Manager* manager = Manager::Find();
    Fly(FollowText_CashList, sc_MoveMoney_CashList, pos, manager ? manager->Hud().CashLabel() : nullptr,
        [this] { OnCashAddOne(); });
}

void IconList::OnMoneyAddOne() {
    Manager* manager = Manager::Find();
    if (!manager) return;
    // Credits one arrived icon. The total is stored first because the label is then refreshed from
    // the value read back.
    manager->SetBaseInfo(BASEINFOTYPE::Money_0, manager->StageMoneyValue, true);
    manager->AddObtainMoney(BASEINFOTYPE::Money_0, manager->StageMoneyValue);
    manager->Hud().ui_MoneyUpdate(manager->GetBaseInfo(BASEINFOTYPE::Money_0));
}

void IconList::OnCashAddOne() {
    Manager* manager = Manager::Find();
    if (!manager) return;
    manager->SetBaseInfo(BASEINFOTYPE::CashCount, 2, true);
    manager->AddObtainCash(1);
    manager->Hud().ui_CashUpdate(manager->GetBaseInfo(BASEINFOTYPE::CashCount));
}

void IconList::ShowMoveMoney(const glm::vec3& startPos, rt::Transform* tmEnd, Delegate_Void onArrive) {
    if (sc_MoveMoney) sc_MoveMoney->Show(startPos, tmEnd, onArrive);
}

// ---- ammunition

void IconList::ShowIconBullet(const glm::vec3& startPos, int bulletNum, Delegate_Void onArrive) {
    // Turns the bullet number into its label on the HUD and leaves the rest to the overload that
    // takes an end point.
    Manager* manager = Manager::Find();
    ShowIconBullet(startPos, manager ? manager->Hud().BulletLabel(bulletNum) : nullptr, std::move(onArrive));
}

void IconList::ShowIconBullet(const glm::vec3& startPos, rt::Transform* tmEnd, Delegate_Void deathEvent) {
    Fly(FollowText_BulletList, sc_MoveMoney_BulletList, startPos, tmEnd, std::move(deathEvent));
}

void IconList::ShowIconBulletZero(rt::Transform* tm, float sizeY) {
    if (FollowText_BulletZero.empty()) return;
    FollowText& marker = *FollowText_BulletZero[MarkerSlots::FirstInactive(FollowText_BulletZero)];
    // Setting the target also places the marker, so it is already over the unit when it comes on.
    marker.SetTarget(tm, sizeY);
    marker.gameObject()->SetActive(true);
}

void IconList::ShowIconBulletCount(rt::Transform* tm, float offsetY, int current, int total) {
    if (sc_BulletCount) sc_BulletCount->Show(tm, offsetY, current, total);
}

// Uses the same single bullet counter as ShowIconBulletCount, so the two displays replace each
// other. The overload that takes a button number uses its own pool of rings instead.
void IconList::ShowIconGunLoad(rt::Transform* tm, float offsetY, int current, int total, float time) {
    if (sc_BulletCount) sc_BulletCount->ShowGunLoad(tm, offsetY, current, total, time);
}

void IconList::ShowIconGunLoad(int btnNum, rt::Transform* tm, float sizeY, float time) {
    if (FollowText_GunLoad.empty()) return;
    FollowText& marker = *FollowText_GunLoad[MarkerSlots::FirstInactive(FollowText_GunLoad)];
    marker.SetTarget(tm, sizeY);
    marker.gameObject()->SetActive(true);
    if (auto* ring = marker.GetComponent<Icon_GunLoad>())
        ring->Play(btnNum == 1 ? EnumList::DIR::Right : EnumList::DIR::Left, time);
}

// Hides the shared bullet counter only. Rings taken from FollowText_GunLoad are not touched here.
void IconList::HideIconGunLoad() {
    if (sc_BulletCount) sc_BulletCount->Hide();
}

void IconList::SetHammerGunLoad_Init(bool state) {
    if (sc_BulletCount) sc_BulletCount->SetHammerGunLoad_Init(state);
}

void IconList::SetHammerGunLoad(int amount) {
    if (sc_BulletCount) sc_BulletCount->SetHammerGunLoad(amount);
}

// ---- marks over zombies, mines and keys

void IconList::ShowFinishIcon(rt::Transform* tm, float y, float /*lifeTime*/) {
    // The hint gives way to the finish mark, so the two do not overlap on one unit.
    HideFinishHintIcon();
    for (const auto& mark : FollowText_FinishIconList) {
        if (mark->gameObject()->activeSelf()) continue;
        mark->gameObject()->SetActive(true);
        mark->SetTarget(tm, y);
    }
}

void IconList::ShowFinishHintIcon(rt::Transform* tm, float y, float /*lifeTime*/) {
    for (const auto& mark : FollowText_FinishHintIconList) {
        if (mark->gameObject()->activeSelf()) continue;
        mark->gameObject()->SetActive(true);
        // The target is set last, so the mark ends up on the new unit whatever it followed before.
        mark->SetTarget(tm, y);
    }
}

void IconList::HideFinishHintIcon() { MarkerSlots::HideAll(FollowText_FinishHintIconList); }

// The caller keeps the returned number and passes it back to update the same counter. With counter
// 0 in use, -1 picks 1, and passing 1 afterwards changes that counter's position and number. With
// no counters made, showNum comes back as it was.
int IconList::ShowIconMineCount(int showNum, const glm::vec3& pos, int mineCount) {
    if (FollowText_MineCountList.empty()) return showNum;
    if (!MarkerSlots::InRange(FollowText_MineCountList, showNum))
        showNum = MarkerSlots::FirstInactive(FollowText_MineCountList);
    FollowText& marker = *FollowText_MineCountList[showNum];
    marker.SetPos(pos);
    marker.gameObject()->SetActive(true);
    SetText(marker.gameObject(), mineCount);
    return showNum;
}

void IconList::HideIconMineCount(int uiNum) {
    // An unused number such as -1 falls outside the range and hides nothing.
    if (MarkerSlots::InRange(FollowText_MineCountList, uiNum)) FollowText_MineCountList[uiNum]->gameObject()->SetActive(false);
}

void IconList::HideIconMineCount_All() { MarkerSlots::HideAll(FollowText_MineCountList); }

void IconList::ShowIconItemKey(EnumList::TRIGGERITEMKEY key, rt::Transform* tm) {
    if (sc_Icon_ItemKey) sc_Icon_ItemKey->Show(key, tm);
}

// ---- speech bubbles and the countdown

IconList::Bubbles* IconList::BubblesOf(EnumList::SPEECHBUBBLETYPE type) {
    using T = EnumList::SPEECHBUBBLETYPE;
    switch (type) {
        case T::Think: return &sc_SpeechBubble_Think;
        case T::Talk: return &sc_SpeechBubble_Talk;
        case T::Angry: return &sc_SpeechBubble_Angry;
        default: return nullptr;
    }
}

void IconList::ShowIconSpeechBubble(EnumList::SPEECHBUBBLETYPE type, EnumList::TALK talk, int floorNum,
                                    rt::Transform* tm, float sizeY) {
    Bubbles* bubbles = BubblesOf(type);
    // Checked before the sound, so that a bubble which cannot be shown is not heard either.
    if (!bubbles || bubbles->empty()) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
    SpeechBubble& bubble = *(*bubbles)[MarkerSlots::FirstInactive(*bubbles)];
    Manager* manager = Manager::Find();
    // With the player on floor 1 and the speaker on floor 2, the bubble opens downward from the
    // unit's own position. On the same floor or from above it opens upward, raised by sizeY; that
    // is also the choice without a manager.
    const bool below = manager && manager->GetPlayerFloorNum() < floorNum;
    bubble.Show(talk, below ? EnumList::DIR::Down : EnumList::DIR::Up);
    if (bubble.sc_Follow) bubble.sc_Follow->SetTarget(tm, below ? 0.0f : sizeY);
}

void IconList::ShowIconSpeechBubble_Ui(EnumList::SPEECHBUBBLETYPE type, EnumList::TALK talk,
                                       EnumList::DIR bubbleDir, const glm::vec3& pos, float /*lifeTime*/) {
    Bubbles* bubbles = BubblesOf(type);
    if (!bubbles || bubbles->empty()) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
    SpeechBubble& bubble = *(*bubbles)[MarkerSlots::FirstInactive(*bubbles)];
    // Switches the marker to a fixed interface position, so its later updates do not project it or
    // follow a unit. A bubble reused by the other call is put back to following by SetTarget.
    if (bubble.sc_Follow) bubble.sc_Follow->SetPos_Ui(pos);
    bubble.Show(talk, bubbleDir);
}

void IconList::ShowTimer(rt::Transform* tm, float t, float offsetY) {
    if (sc_ui_IngameTimer) sc_ui_IngameTimer->Show(tm, t, offsetY);
}

// ---- health bars

int IconList::HpInit(rt::Transform* tm, float sizeY) { return Bars().HpInit(tm, sizeY); }
// Zombie and NPC bars are numbered separately, so an index from here is valid only with the Npc
// calls; 2 names a different bar in each list.
int IconList::NpcHpInit(rt::Transform* tm, float sizeY) { return Bars().NpcHpInit(tm, sizeY); }

void IconList::HpUpdate(int index, rt::Transform* tm, float sizeY, float amount) {
    // A unit that got no bar holds -1, for which the lookup gives null, so its updates are simply
    // skipped.
    if (ui_HpBar* bar = Bars().GetHpBar(index)) bar->HpUpdate(tm, sizeY, amount);
}

void IconList::HpHide(int index) {
    if (ui_HpBar* bar = Bars().GetHpBar(index)) bar->Hide();
}

void IconList::NpcHpUpdate(int index, rt::Transform* tm, float sizeY, float amount) {
    if (ui_HpBar* bar = Bars().GetNpcHpBar(index)) bar->HpUpdate(tm, sizeY, amount);
}

void IconList::NpcHpHide(int index) {
    if (ui_HpBar* bar = Bars().GetNpcHpBar(index)) bar->Hide();
}

void IconList::Describe(rt::TypeDescription<IconList>& t) {
    // The pools that Init fills and their flights are not content fields. FollowText_GunLoad and
    // FollowText_BulletZero are, because Init makes no markers for them.
    t.Field("go_ui_Money", &IconList::go_ui_Money)
        .Field("go_ui_Cash", &IconList::go_ui_Cash)
        .Field("go_ui_Bullet", &IconList::go_ui_Bullet)
        .Field("go_ui_Damage", &IconList::go_ui_Damage)
        .Field("go_ui_FinishIcon", &IconList::go_ui_FinishIcon)
        .Field("go_ui_FinishHintIcon", &IconList::go_ui_FinishHintIcon)
        .Field("go_ui_MineCount", &IconList::go_ui_MineCount)
        .Field("go_Icon_HammerList", &IconList::go_Icon_HammerList)
        .Field("go_Icon_JumpList", &IconList::go_Icon_JumpList)
        .Field("go_Icon_AttackList", &IconList::go_Icon_AttackList)
        .Field("go_Icon_PushList", &IconList::go_Icon_PushList)
        .Field("go_Icon_KeyList", &IconList::go_Icon_KeyList)
        .Field("FollowText_GunLoad", &IconList::FollowText_GunLoad)
        .Field("FollowText_BulletZero", &IconList::FollowText_BulletZero)
        .Field("sc_SpeechBubble_Think", &IconList::sc_SpeechBubble_Think)
        .Field("sc_SpeechBubble_Talk", &IconList::sc_SpeechBubble_Talk)
        .Field("sc_SpeechBubble_Angry", &IconList::sc_SpeechBubble_Angry)
        .Field("sc_Icon_ItemKey", &IconList::sc_Icon_ItemKey)
        .Field("sc_MoveMoney", &IconList::sc_MoveMoney)
        .Field("sc_ui_IngameTimer", &IconList::sc_ui_IngameTimer)
        .Field("sc_BulletCount", &IconList::sc_BulletCount)
        .Field("sc_HpList", &IconList::sc_HpList)
        .Field("sc_GameCamera", &IconList::sc_GameCamera);
}
